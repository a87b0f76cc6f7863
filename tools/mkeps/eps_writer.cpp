// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_writer.h"

#include <math.h>
#include <stdio.h>

#include <cmath>

#include "pixplace/eps_format.h"

namespace {

// Builds an EPS file in memory. PostScriptOf runs the Write functions over one PostScriptText, so
// the order of the calls is the order of the sections, and WriteEps returns that text as bytes or
// puts it behind a DOS header with the previews. The prolog defines the operators that later
// sections use, so it must stay ahead of them and in step with the lines they print. BoundingBox
// feeds the header, the image position and PointOfPixel, which keeps the three in agreement.
constexpr double kSizeUnitsPerInch = 254000;
// Inches in a kilometre: 300 dpi gives a density of 11811024 after rounding.
constexpr double kDotsPerKilometrePerDpi = 39370.07874015748;

class PostScriptText {
 public:
  explicit PostScriptText(bool crlf) : lineEnd(crlf ? "\r\n" : "\n") {}

  void Line(const std::string& text) { out += text + lineEnd; }
  void Raw(const std::string& text) { out += text; }
  void EndLine() { out += lineEnd; }
  const std::string& Text() const { return out; }

 private:
  std::string lineEnd;
  std::string out;
};

// The result is cut at 127 characters. Arguments that the format does not name are ignored, so one
// function serves formats with one to four numbers.
std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0) {
  char buffer[128];
  snprintf(buffer, sizeof buffer, format, a, b, c, d);
  return buffer;
}

std::string Join(const std::array<int32_t, 4>& box) {
  return std::to_string(box[0]) + " " + std::to_string(box[1]) + " " + std::to_string(box[2]) +
         " " + std::to_string(box[3]);
}

// The stored bytes: rows in the file's order, for four-plane images each row
// split into its four planes.
std::vector<uint8_t> StoredBytes(const EpsImage& image, const EpsOptions& options, bool planar) {
  std::vector<uint8_t> stored;
  stored.reserve(image.pixels.size());
  for (int32_t i = 0; i < image.height; ++i) {
    // Row counts from the top, so for a height of 3 the bottom-first order asks for rows 2, 1, 0.
    const uint8_t* row = image.Row(options.rowsBottomFirst ? image.height - 1 - i : i);
    if (!planar) {
      stored.insert(stored.end(), row, row + image.RowBytes());
      continue;
    }
    // Needs four bytes per pixel: a row CMYK CMYK becomes CC MM YY KK, the order in which
    // "@planes" reads it.
    for (int plane = 0; plane < 4; ++plane)
      for (int32_t x = 0; x < image.width; ++x) stored.push_back(row[4 * x + plane]);
  }
  return stored;
}

std::array<int32_t, 4> BoundingBox(const EpsImage& image, const EpsOptions& options) {
  return options.boundingBox.value_or(DefaultBoundingBox(image, options));
}

// The length limit counts digits without the prefix and is tested after each digit, so an odd
// length splits a byte: with length 3, AB CD becomes "ABC" and "D". The default 64 puts 32 bytes
// on a line.
void WriteHex(PostScriptText* ps, const std::vector<uint8_t>& bytes, const EpsOptions& options,
              const std::string& linePrefix) {
  const char* digits = options.lowercaseHex ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string line = linePrefix;
  for (uint8_t byte : bytes) {
    line += digits[byte >> 4];
    if (options.hexLineLength > 0 &&
        line.size() - linePrefix.size() >= size_t(options.hexLineLength)) {
      ps->Line(line);
      line = linePrefix;
    }
    line += digits[byte & 15];
    if (options.hexLineLength > 0 &&
        line.size() - linePrefix.size() >= size_t(options.hexLineLength)) {
      ps->Line(line);
      line = linePrefix;
    }
  }
  // A last line that was just filled is already written, so this adds no empty line; for empty
  // input nothing is written at all.
  if (line.size() > linePrefix.size()) ps->Line(line);
}

void WriteHeaderComments(PostScriptText* ps, const EpsImage& image, const EpsOptions& options) {
  std::array<int32_t, 4> box = BoundingBox(image, options);
  // The conforming EPS header line by which PostScript readers know the file.
  ps->Line("%!PS-Adobe-3.0 EPSF-3.0");
  ps->Line("%%Creator: " EPS_CREATOR_TEXT " " + std::to_string(options.creatorVersion) + ".0");
  ps->Line("%%Title: (image)");
  ps->Line("%%BoundingBox: " + Join(box));
  ps->Line("%%LanguageLevel: 2");
  ps->Line("%%Pages: 1");
  // The image and the embedded block go out as hex digits, which keeps their bytes within 7 bits.
  ps->Line("%%DocumentData: Clean7Bit");
  ps->Line("%%EndComments");
}

// Procedures that make the EndPageSetup layouts drawable by a PostScript
// interpreter: the box between "@rax" and "@E" places the image, "@bmp"
// keeps its size and depth, and "@BMP" reads the hex rows that follow it,
// top row first unless "@bottomup" says they are stored bottom first.
void WriteProlog(PostScriptText* ps) {
  ps->Line("%%BeginProlog");
  // The dictionary is closed at the end of the prolog and opened again by WriteSetup for the page.
  ps->Line("/QuarnelDict 40 dict def QuarnelDict begin");
  ps->Line("/m {moveto} bind def /L {lineto} bind def /l {lineto} bind def");
  ps->Line("/C {curveto} bind def /c {curveto} bind def /@c {closepath} bind def");
  ps->Line("/@sv {/@saved save def} bind def /@rs {@saved restore} bind def");
  ps->Line("/J {setlinecap} bind def /j {setlinejoin} bind def /d {setdash} bind def");
  // These operators only drop their operands, so the lines of the note object leave the stack as
  // they found it.
  ps->Line("/R {pop} bind def /@G {pop} bind def /K {pop pop pop pop} bind def");
  ps->Line("/@box [0 0 1 1] def /@planar false def /msimage {/@planar exch def} bind def");
  ps->Line("/@bottomup false def");
  ps->Line("/@rax {mark} bind def");
  // Stores a box only when exactly four numbers follow the mark. The note's empty "@rax" and "@E"
  // pair therefore changes nothing.
  ps->Line("/@E {counttomark 4 eq {4 array astore /@box exch def} if cleartomark} bind def");
  // Takes the ten numbers of the parameter line from the right: six are dropped, then components,
  // bits, height and width are kept.
  ps->Line(
      "/@bmp {6 {pop} repeat /@comps exch def /@bits exch def /@h exch def /@w exch def}"
      " bind def");
  // "@cc" is defined as its own name so that "load" finds a value, which "@BMP" then pops.
  ps->Line("/@hex {currentfile exch readhexstring pop} bind def /@cc /@cc def");
  // One string per plane, each a row wide, and "true" to tell colorimage that it has several data
  // sources.
  ps->Line(
      "/@planes {/@p0 @w string def /@p1 @w string def /@p2 @w string def"
      " /@p3 @w string def {@p0 @hex} {@p1 @hex} {@p2 @hex} {@p3 @hex} true} bind def");
  // Rounds the row up to whole bytes as RowBytes does: 10 pixels of 1 bit give 17 idiv 8 = 2
  // bytes.
  ps->Line(
      "/@rows {/@row @w @bits mul @comps mul 7 add 8 idiv string def {@row @hex} false}"
      " bind def");
  // Turns the box corners into an offset and a size: 1 1 73 49 becomes "translate" by 1 1 and
  // "scale" by 72 48. The negative height in the second matrix draws the first stored row at the
  // top.
  ps->Line(
      "/@BMP {pop gsave @box aload pop 2 index sub exch 3 index sub exch 4 2 roll"
      " translate scale @w @h @bits @bottomup {[@w 0 0 @h 0 0]} {[@w 0 0 @h neg 0 @h]}"
      " ifelse @planar {@planes} {@rows} ifelse"
      " @comps colorimage grestore} bind def");
  ps->Line("end");
  ps->Line("%%EndProlog");
}

void WriteSetup(PostScriptText* ps, const EpsOptions& options) {
  ps->Line("%%BeginSetup");
  // Stays open while the page is drawn; the "end" near the close of PostScriptOf matches it.
  ps->Line("QuarnelDict begin");
  if (options.embeddedBlock) {
    // The number is the block's size in bytes, not in hex digits. The "%" prefix makes the digits
    // comments, so an interpreter skips them.
    ps->Line("%%" EPS_BLOCK_MARKER " " + std::to_string(options.embeddedBlock->size()));
    WriteHex(ps, *options.embeddedBlock, options, "%");
    ps->Line("%%QuarnelEnd");
  }
  ps->Line("%%EndSetup");
}

// Curves count three points, a closing 'z' none and other operators one: m, L, C, z make 5.
int32_t PathPoints(const std::vector<EpsPathLine>& path) {
  int32_t points = 0;
  for (const EpsPathLine& line : path)
    if (line.op != 'z') points += line.op == 'C' || line.op == 'c' ? 3 : 1;
  return points;
}

void WriteClipPath(PostScriptText* ps, const EpsOptions& options) {
  if (options.clipPath.empty()) return;
  // A caller's count of zero or more is printed as given, even if it differs from the path written
  // below.
  int32_t announced =
      options.announcedPathPoints >= 0 ? options.announcedPathPoints : PathPoints(options.clipPath);
  ps->Line("%" EPS_PATH_MARKER " " + std::to_string(announced) + " eoclip");
  ps->Line("newpath");
  ps->Line("% clipping path in points");
  for (const EpsPathLine& line : options.clipPath) {
    if (line.op == 'z') {
      ps->Line("@c");
      continue;
    }
    std::string text;
    for (float coord : line.coords) text += Format("%.2f ", coord);
    ps->Line(text + line.op);
  }
  // eoclip leaves the path in place, so newpath clears it before the image is drawn.
  ps->Line("eoclip newpath");
}

// 600 pixels at 300 dpi are 2 inches, or 508000 units. The dpi must not be zero.
int32_t SizeUnits(int32_t pixels, double dpi) {
  return int32_t(lround(pixels / dpi * kSizeUnitsPerInch));
}

// The parameter line of the EndPageSetup layouts: size, depth, two numbers
// not read, the physical size (height negative when the image is stored top
// first), then the image matrix flags.
std::string EndPageSetupParameters(const EpsImage& image, const EpsOptions& options) {
  int32_t height = SizeUnits(image.height, options.dpi);
  // An image of 600 by 300 pixels in 24 bits at 300 dpi, stored top first, gives "600 300 8 3 0 0
  // 508000 -254000 1 0 @bmp".
  return std::to_string(image.width) + " " + std::to_string(image.height) + " " +
         std::to_string(image.bits) + " " + std::to_string(image.components) + " 0 0 " +
         std::to_string(SizeUnits(image.width, options.dpi)) + " " +
         std::to_string(options.rowsBottomFirst ? height : -height) + " 1 0 @bmp";
}

// The image's lower left corner: one point inside the bounding box's.
std::array<double, 2> ImageOrigin(const EpsImage& image, const EpsOptions& options) {
  std::array<int32_t, 4> box = BoundingBox(image, options);
  return {box[0] + 1.0, box[1] + 1.0};
}

// The box, the plane flag and the parameters must all come before the bitmap marker, because
// "@BMP" uses them as soon as it runs.
void WriteEndPageSetupImage(PostScriptText* ps, const EpsImage& image, const EpsOptions& options) {
  std::array<double, 2> origin = ImageOrigin(image, options);
  std::string place =
      Format("@rax %.2f %.2f %.2f %.2f @E", origin[0], origin[1],
             origin[0] + WidthPoints(image, options), origin[1] + HeightPoints(image, options));
  // Before the "@rax" lines, whose neighbours the filter reads by position.
  if (options.rowsBottomFirst) ps->Line("/@bottomup true def");
  // Paired with "@rs" after the data, which undoes what the image's lines defined in between.
  ps->Line("@sv");
  if (options.layout == EpsLayout::EndPageSetupNote) {
    ps->Line("@rax %Note: Bitmap object");
    ps->Line("@E");
    ps->Line(place);
    ps->Line("0 J 0 j [] 0 d 0 R 0 @G");
    ps->Line("0.00 0.00 0.00 1.00 K");
  } else {
    ps->Line(place);
  }
  if (options.planar) ps->Line("true msimage");
  ps->Line(EndPageSetupParameters(image, options));
  // The hex must follow at once: "@hex" reads from the current file position. It skips line ends,
  // so the line length does not matter to it.
  ps->Line(EPS_BITMAP_MARKER);
  WriteHex(ps, StoredBytes(image, options, options.planar), options, "");
  ps->Line("@rs");
}

// What makes the ImageData layout drawable by a PostScript interpreter: the
// "beginimage" line reads the hex rows that follow it.
std::string BeginImageProcedure(const EpsImage& image, const EpsOptions& options) {
  // The matrix for a top-first image of 2 by 3 pixels is "[2 0 0 -3 0 3]", which flips the rows.
  // Each call of the inner procedure reads one row of RowBytes bytes.
  std::string w = std::to_string(image.width), h = std::to_string(image.height);
  std::string matrix = options.rowsBottomFirst ? "[" + w + " 0 0 " + h + " 0 0]"
                                               : "[" + w + " 0 0 -" + h + " 0 " + h + "]";
  return "/beginimage {" + w + " " + h + " " + std::to_string(image.bits) + " " + matrix +
         " {currentfile " + std::to_string(image.RowBytes()) + " string readhexstring pop} false " +
         std::to_string(image.components) + " colorimage} def";
}

void WriteImageDataImage(PostScriptText* ps, const EpsImage& image, const EpsOptions& options) {
  int32_t density = int32_t(lround(options.dpi * kDotsPerKilometrePerDpi));
  // Always interleaved, whatever options.planar says, since "beginimage" reads from a single
  // source.
  std::vector<uint8_t> stored = StoredBytes(image, options, false);
  std::array<double, 2> origin = ImageOrigin(image, options);
  ps->Line("gsave");
  ps->Line(BeginImageProcedure(image, options));
  // A comment to an interpreter, including the "beginimage" at its end; the one that runs stands
  // right before the hex.
  ps->Line("%ImageData: " + std::to_string(image.width) + " " + std::to_string(image.height) + " " +
           std::to_string(image.bits) + " " + std::to_string(image.components) + " " +
           std::to_string(density) + " " + std::to_string(density) + " 1 beginimage");
  // Translating before scaling keeps the origin in points; colorimage then fills the scaled unit
  // square.
  ps->Line(Format("%.2f %.2f translate %.2f %.2f scale", origin[0], origin[1],
                  WidthPoints(image, options), HeightPoints(image, options)));
  // Counts hex digits, two per byte, and leaves out the line ends.
  ps->Line("%%BeginBinary: " + std::to_string(2 * stored.size()));
  ps->Line("beginimage");
  WriteHex(ps, stored, options, "");
  ps->Line("%%EndBinary");
  ps->Line("grestore");
}

std::string PostScriptOf(const EpsImage& image, const EpsOptions& options) {
  PostScriptText ps(options.crlf);
  WriteHeaderComments(&ps, image, options);
  WriteProlog(&ps);
  WriteSetup(&ps, options);
  ps.Line("%%Page: 1 1");
  bool endPageSetup = options.layout != EpsLayout::ImageData;
  if (endPageSetup) {
    ps.Line("%%BeginPageSetup");
    ps.Line("%%EndPageSetup");
  }
  // The clip must be set before the image is painted, or it would not limit it.
  WriteClipPath(&ps, options);
  if (endPageSetup)
    WriteEndPageSetupImage(&ps, image, options);
  else
    WriteImageDataImage(&ps, image, options);
  ps.Line("showpage");
  ps.Line("%%PageTrailer");
  ps.Line("%%Trailer");
  // Closes the dictionary opened in WriteSetup.
  ps.Line("end");
  ps.Line("%%EOF");
  return ps.Text();
}

// Writes the low byte first on any host: 0x1234 is stored as 34 12 00 00. The four bytes must
// already exist in the vector.
void PutLittleEndian32(std::vector<uint8_t>* out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) (*out)[at + i] = uint8_t(value >> (8 * i));
}

// The DOS EPS binary header, the PostScript, then the previews.
std::vector<uint8_t> DosContainer(const std::string& postScript, const EpsOptions& options) {
  const char signature[] = EPS_DOS_SIGNATURE;
  std::vector<uint8_t> file(signature, signature + kEpsDosSignatureSize);
  // Reserves the whole header as zeros, so that sizes and offsets can be filled in once they are
  // known.
  file.resize(kEpsDosHeaderSize, 0);
  file.insert(file.end(), postScript.begin(), postScript.end());
  // The offset is taken before the preview is appended; a missing preview has offset and length 0.
  size_t wmfOffset = options.wmfPreview.empty() ? 0 : file.size();
  file.insert(file.end(), options.wmfPreview.begin(), options.wmfPreview.end());
  size_t tiffOffset = options.tiffPreview.empty() ? 0 : file.size();
  file.insert(file.end(), options.tiffPreview.begin(), options.tiffPreview.end());
  PutLittleEndian32(&file, EpsDosPostScriptOffset, kEpsDosHeaderSize);
  PutLittleEndian32(&file, EpsDosPostScriptLength, uint32_t(postScript.size()));
  PutLittleEndian32(&file, EpsDosWmfOffset, uint32_t(wmfOffset));
  PutLittleEndian32(&file, EpsDosWmfLength, uint32_t(options.wmfPreview.size()));
  PutLittleEndian32(&file, EpsDosTiffOffset, uint32_t(tiffOffset));
  PutLittleEndian32(&file, EpsDosTiffLength, uint32_t(options.tiffPreview.size()));
  file[EpsDosChecksum] = file[EpsDosChecksum + 1] = 0xFF;  // no checksum
  return file;
}

}  // namespace

// dpi is a double, so the division keeps fractions: 600 pixels at 300 dpi are 144 points.
double WidthPoints(const EpsImage& image, const EpsOptions& options) {
  return image.width / options.dpi * 72;
}

double HeightPoints(const EpsImage& image, const EpsOptions& options) {
  return image.height / options.dpi * 72;
}

// 600 by 300 pixels at 300 dpi give {0, 0, 146, 74}.
std::array<int32_t, 4> DefaultBoundingBox(const EpsImage& image, const EpsOptions& options) {
  return {0, 0, int32_t(lround(WidthPoints(image, options))) + 2,
          int32_t(lround(HeightPoints(image, options))) + 2};
}

// A reader takes a bounding box that holds the image and one point around it
// (give or take a point) as the image's extent, with its origin one point
// left of and one point above the box's lower left corner; any other box
// leaves the image's own extent in points, from (0, 0).
std::array<float, 2> PointOfPixel(const EpsImage& image, const EpsOptions& options, double x,
                                  double y) {
  std::array<int32_t, 4> box = BoundingBox(image, options);
  double width = std::lround(WidthPoints(image, options));
  double height = std::lround(HeightPoints(image, options));
  double originX = 0, originY = 0;
  // Only the width decides. In the example of 600 by 300 pixels with its default box, 144 + 0 -
  // 146 + 2 is 0, so the origin is (-1, 1) and the extent 146 by 74; pixel x = 600 lands at 145. A
  // box 200 wide would leave the origin at (0, 0) and the width at 144.
  if (std::fabs(width + box[0] - box[2] + 2) <= 1) {
    originX = box[0] - 1;
    originY = box[1] + 1;
    width = box[2] - box[0];
    height = box[3] - box[1];
  }
  return {float(originX + x * width / image.width), float(originY + y * height / image.height)};
}

std::vector<uint8_t> WriteEps(const EpsImage& image, const EpsOptions& options) {
  std::string postScript = PostScriptOf(image, options);
  if (options.dosContainer) return DosContainer(postScript, options);
  return std::vector<uint8_t>(postScript.begin(), postScript.end());
}
