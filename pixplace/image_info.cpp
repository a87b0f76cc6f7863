// SPDX-License-Identifier: GPL-2.0-or-later
#include "image_info.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "eps_stream.h"
#include "filter_api/filter_record.h"
#include "filter_status.h"
#include "line_scanner.h"
#include "module_values.h"
#include "pixplace/eps_format.h"
#include "palette.h"
#include "rounding.h"

namespace {

// Parses the PostScript header of an EPS file into the record's info answer and the module values.
// ReadImageInfo runs the steps in a fixed order: creator version, bounding box, then one of two
// parameter layouts. One layout derives resolution from physical size, the other size from
// resolution, so later steps work from the same ImageParameters either way. The searches share one
// stream and its position, so their order matters.
constexpr char kCreatorText[] = EPS_CREATOR_TEXT;
constexpr int32_t kFirstSupportedVersion = 7;

// Physical sizes of the EndPageSetup layout are in units of 1/254000 inch;
// the writer's factor is held in single precision.
constexpr float kInchesPerSizeUnit = 1.0f / 254000.0f;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;

struct BoundingBox {
  int32_t llx = 0, lly = 0, urx = 0, ury = 0;
};

// What the parameter line of either layout yields. Numbers missing from a
// line stay 0.
struct ImageParameters {
  int32_t width = 0, height = 0, bits = 0, components = 0;
  int32_t xResolution = 0, yResolution = 0;
  double widthInches = 0, heightInches = 0;
};

struct PointExtent {
  int32_t originX = 0, originY = 0, width = 0, height = 0;
};

// A quotient whose divisor is 0 counts as 0: a zero physical size or density
// gives a zero resolution or extent rather than a division by zero.
double Quotient(double dividend, double divisor) { return divisor == 0 ? 0 : dividend / divisor; }

// A kilometre is 1000000 mm, so 300 pixels over 1 inch give 300 * 1000000 / 25.4, rounded to
// 11811024.
int32_t DotsPerKilometre(int32_t pixels, double inches) {
  return RoundToInt32(Quotient(pixels * 1000000.0, kMillimetresPerInch * inches));
}

double InchesOf(int32_t pixels, int32_t dotsPerKilometre) {
  return Quotient(pixels * 1000000.0, kMillimetresPerInch * dotsPerKilometre);
}

// The parameter line behind "@rax": width, height, bits, components, two
// numbers not used, then the physical width and height.
void ScanEndPageSetupParameters(const char* line, ImageParameters* params) {
  int32_t sizeX = 0;
  int32_t sizeY = 0;
  CLineScanner(line)
      .Int(&params->width)
      .Int(&params->height)
      .Int(&params->bits)
      .Int(&params->components)
      .SkipInt()
      .SkipInt()
      .Int(&sizeX)
      .Int(&sizeY);
  params->widthInches = sizeX * static_cast<double>(kInchesPerSizeUnit);
  // A negative height counts as positive; converting to double first keeps fabs clear of integer
  // overflow. The result is cut to single precision, unlike the width.
  params->heightInches = static_cast<float>(fabs(static_cast<double>(sizeY)) * kInchesPerSizeUnit);
  params->xResolution = DotsPerKilometre(params->width, params->widthInches);
  params->yResolution = DotsPerKilometre(params->height, params->heightInches);
}

bool SecondWordIsNote(const char* line) {
  // Starts empty because Word writes nothing when the line has fewer than two words; the
  // comparison then fails.
  char word[kLineBufferSize] = "";
  CLineScanner(line).SkipWord().Word(word, sizeof word);
  return strcmp(word, "%Note:") == 0;
}

// Without a note the parameters are on the second line read after "@rax"; with one, on the fourth
// line read after the next "@rax". An msimage line puts them one line further on.
int ReadEndPageSetupLayout(FilterRecord* record, CPEPSStream* stream, ImageParameters* params) {
  char line[kLineBufferSize];
  if (!stream->FindText("@rax")) return Fail(record, StatusUnsupported);
  if (!stream->ReadLine(line, sizeof line)) return Fail(record, StatusNoMemory);
  if (SecondWordIsNote(line)) {
    if (!stream->FindText("@rax")) return Fail(record, StatusUnsupported);
    for (int i = 0; i < 3; ++i)
      if (!stream->ReadLine(line, sizeof line)) return Fail(record, StatusNoMemory);
  }
  if (!stream->ReadLine(line, sizeof line)) return Fail(record, StatusNoMemory);
  if (strstr(line, "msimage")) {
    g_planarImage = 1;
    if (!stream->ReadLine(line, sizeof line)) return Fail(record, StatusNoMemory);
  }
  ScanEndPageSetupParameters(line, params);
  return 1;
}

int ReadImageDataLayout(FilterRecord* record, CPEPSStream* stream, ImageParameters* params) {
  char line[kLineBufferSize];
  if (!stream->FindText("ImageData")) return Fail(record, StatusUnsupported);
  if (!stream->ReadLine(line, sizeof line)) return Fail(record, StatusNoMemory);
  CLineScanner(line)
      .SkipWord()
      .Int(&params->width)
      .Int(&params->height)
      .Int(&params->bits)
      .Int(&params->components)
      .Int(&params->xResolution)
      .Int(&params->yResolution);
  // Here the file gives the resolution and the size follows from it; a resolution of 0 gives a
  // size of 0.
  params->widthInches = InchesOf(params->width, params->xResolution);
  params->heightInches = static_cast<float>(InchesOf(params->height, params->yResolution));
  return 1;
}

int ReadBoundingBox(FilterRecord* record, CPEPSStream* stream, BoundingBox* box) {
  char line[kLineBufferSize];
  // The creator search has moved the stream, and the box may stand before that comment. The layout
  // search then goes on from the box.
  stream->Rewind();
  if (!stream->FindText("BoundingBox")) return Fail(record, StatusUnsupported);
  if (!stream->ReadLine(line, sizeof line)) return Fail(record, StatusReadError);
  CLineScanner(line).SkipWord().Int(&box->llx).Int(&box->lly).Int(&box->urx).Int(&box->ury);
  return 1;
}

// A bounding box that is the image plus about one point on each side gives
// the extent and origin; otherwise the image sits at the origin.
PointExtent ExtentInPoints(const ImageParameters& params, const BoundingBox& box) {
  PointExtent extent;
  extent.width = RoundToInt32(kPointsPerInch * params.widthInches);
  extent.height = RoundToInt32(kPointsPerInch * params.heightInches);
  // Slack is 0 when the box is 2 points wider than the image, and 1 either way still matches. An
  // image 100 points wide in a box from 10 to 112 gives 100 + 10 - 112 + 2 = 0, so the width
  // becomes 102 and originX 9. Only the width is tested, in 64 bits so that extreme corners cannot
  // overflow.
  int64_t slack = int64_t{extent.width} + box.llx - box.urx + 2;
  if (llabs(slack) <= 1) {
    extent.width = ClampToInt32(int64_t{box.urx} - box.llx);
    extent.height = ClampToInt32(int64_t{box.ury} - box.lly);
    extent.originX = ClampToInt32(int64_t{box.llx} - 1);
    extent.originY = ClampToInt32(int64_t{box.lly} + 1);
  }
  return extent;
}

void FillInfoAnswer(FilterRecord* record, const ImageParameters& params, int32_t depth) {
  record->width = params.width;
  record->height = params.height;
  record->bitsPerPixel = depth;
  record->rowBitsPerPixel = depth;
  record->xResolution = params.xResolution;
  record->yResolution = params.yResolution;
  record->infoA = 1;
  record->infoB = 1;
  record->infoC = 0;
  record->infoD = 1;
}

}  // namespace

int ReadCreatorVersion(FilterRecord* record, CPEPSStream* stream, int32_t* version) {
  char line[kLineBufferSize];
  if (!stream->FindText(kCreatorText)) return Fail(record, StatusNotRecognized);
  if (!stream->ReadLine(line, sizeof line)) return Fail(record, StatusReadError);
  *version = 0;
  // Int stops at the first non-digit, so 9.0 reads as 9. Without a number after the two words the
  // 0 stored above stays, and the test below refuses the file.
  CLineScanner(line).SkipWord().SkipWord().Int(version);
  if (*version < kFirstSupportedVersion) return Fail(record, StatusUnsupported);
  return 1;
}

int ReadImageInfo(FilterRecord* record) {
  CPEPSStream stream(record->fileData, record->fileSize, record->services);
  stream.Rewind();
  int32_t version;
  if (!ReadCreatorVersion(record, &stream, &version)) return 0;
  if (version == kFirstSupportedVersion) g_version7 = 1;
  BoundingBox box;
  if (!ReadBoundingBox(record, &stream, &box)) return 0;
  ImageParameters params;
  // A file with EndPageSetup is held to that layout: if its parameters cannot be read, ImageData
  // is not tried.
  int found = stream.FindText("EndPageSetup") ? ReadEndPageSetupLayout(record, &stream, &params)
                                              : ReadImageDataLayout(record, &stream, &params);
  if (!found) return 0;

  // 8 bits in 3 components make 24. The product is formed in 64 bits and clamped, so huge numbers
  // in the file saturate.
  int32_t depth = ClampToInt32(int64_t{params.bits} * params.components);
  // Comes before FillInfoAnswer so that a failed allocation leaves the record's size and
  // resolution fields untouched.
  if (!AttachPalette(record, PaletteEntries(depth))) return Fail(record, StatusNoMemory);
  FillInfoAnswer(record, params, depth);
  PointExtent extent = ExtentInPoints(params, box);
  g_originX = extent.originX;
  g_originY = extent.originY;
  g_widthPoints = extent.width;
  g_heightPoints = extent.height;
  return 1;
}
