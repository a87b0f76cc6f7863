// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_inputs.h"

#include <fstream>

#include "eps_stream.h"
#include "eps_writer.h"
#include "filter_api/filter_record.h"
#include "hex_decoder.h"
#include "image_pattern.h"

namespace {

// Makes the benchmark's EPS files from generated pattern images and describes each import of them
// as an EpsCase. WriteEpsCases drives a Writer: Add encodes an image and passes the bytes to
// AddBytes, which locates the hex data, records the case and writes the file, while AddFrame adds
// another import of a file already described. FindHexData both checks the encoded files and
// measures their hex text. The order of the cases matters, since the first one is the source of
// the crop and the reduction.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  std::ofstream out(path, std::ios::binary);
  // A stream that failed to open ignores the write and stays failed, so the test below catches
  // that too.
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (out.good()) return true;
  *error = "cannot write " + path;
  return false;
}

uint64_t StoredBytes(const EpsImage& image) { return image.RowBytes() * uint64_t(image.height); }

// The file with a space behind every second digit of its image data.
std::vector<uint8_t> SpacedDigits(const std::vector<uint8_t>& file, size_t begin, size_t end) {
  std::vector<uint8_t> spaced(file.begin(), file.begin() + begin);
  // Room for the most spaces that can be added, one for every two characters of the range.
  spaced.reserve(file.size() + (end - begin) / 2);
  bool second = false;
  for (size_t at = begin; at < end; ++at) {
    spaced.push_back(file[at]);
    // Line ends are copied but do not count as digits, so a pair may span two lines; "AB", a line
    // end and "CD" become "AB ", the line end and "CD ".
    if (kHexDigits.value[file[at]] == kNoHexDigit) continue;
    if (second) spaced.push_back(' ');
    second = !second;
  }
  spaced.insert(spaced.end(), file.begin() + end, file.end());
  return spaced;
}

struct Writer {
  std::string folder;
  std::string* error;
  std::vector<EpsCase> cases;

  // Writes one file and adds its case; the bytes are kept in *bytes when asked.
  bool Add(const std::string& name, const std::string& file, const EpsImage& image,
           const EpsOptions& options, std::vector<uint8_t>* keep = nullptr) {
    std::vector<uint8_t> bytes = WriteEps(image, options);
    if (!AddBytes(name, file, image, options, bytes)) return false;
    if (keep) *keep = std::move(bytes);
    return true;
  }

  bool AddBytes(const std::string& name, const std::string& file, const EpsImage& image,
                const EpsOptions& options, const std::vector<uint8_t>& bytes) {
    size_t begin = 0;
    size_t end = 0;
    // Bytes without the full image data are refused before a case is recorded or a file written.
    if (!FindHexData(bytes, StoredBytes(image), &begin, &end)) {
      *error = name + ": no image data where the filter looks";
      return false;
    }
    EpsCase c;
    c.name = name;
    c.path = folder + "/" + file;
    c.width = image.width;
    c.height = image.height;
    c.depth = image.BitsPerPixel();
    // Line ends and spaces among the digits count as well, so the spaced file has about half as
    // many characters again for the same image.
    c.hexBytes = end - begin;
    c.box = DefaultBoundingBox(image, options);
    c.runPeers = true;
    // The case is listed before its file is written; if the write fails, WriteEpsCases returns an
    // empty list instead.
    cases.push_back(c);
    return WriteFile(c.path, bytes, error);
  }

  // Another import of the file of an earlier case.
  void AddFrame(const std::string& name, const EpsCase& of, RECT frame, uint32_t flags) {
    // Path, image size, box and hexBytes stay those of the whole file; only the frame and flags
    // tell the imports apart.
    EpsCase c = of;
    c.name = name;
    c.frame = frame;
    c.flags = flags;
    c.runPeers = false;
    cases.push_back(c);
  }
};

EpsOptions Lines(int32_t length, bool crlf = false) {
  EpsOptions options;
  options.hexLineLength = length;
  options.crlf = crlf;
  return options;
}

}  // namespace

bool FindHexData(const std::vector<uint8_t>& file, uint64_t storedBytes, size_t* begin,
                 size_t* end) {
  CPEPSStream stream(file.data(), uint32_t(file.size()), nullptr);
  if (!stream.SeekImageData()) return false;
  *begin = file.size() - stream.RemainingBytes();
  // Two digits make one stored byte and other characters pass uncounted. For 3 bytes, "AB", a
  // one-character line end and "CDEF" put the end 7 characters after the beginning, just past the
  // last digit.
  uint64_t digits = 0;
  size_t at = *begin;
  for (; at < file.size() && digits < 2 * storedBytes; ++at)
    if (kHexDigits.value[file[at]] != kNoHexDigit) ++digits;
  *end = at;
  // False when the file runs out of digits first; *begin and *end have been set by then all the
  // same.
  return digits == 2 * storedBytes;
}

std::vector<EpsCase> WriteEpsCases(const std::string& folder, int32_t width, int32_t height,
                                   std::string* error) {
  Writer writer{folder, error, {}};
  EpsImage rgb = PatternImage(width, height, 8, 3);
  std::vector<uint8_t> lines72;
  bool written = writer.Add("24-bit, lines of 72", "rgb_72.eps", rgb, Lines(72), &lines72) &&
                 writer.Add("24-bit, lines of 255", "rgb_255.eps", rgb, Lines(255)) &&
                 writer.Add("24-bit, lines of 72, CR LF", "rgb_crlf.eps", rgb, Lines(72, true));
  size_t begin = 0;
  size_t end = 0;
  written = written && FindHexData(lines72, StoredBytes(rgb), &begin, &end) &&
            writer.AddBytes("24-bit, a space between every two digits", "rgb_spaced.eps", rgb,
                            Lines(72), SpacedDigits(lines72, begin, end));
  lines72 = {};
  if (!written) return {};
  // A copy, because AddFrame appends to the same vector and could move its elements away from
  // under a reference.
  EpsCase whole = writer.cases.front();
  // The frame's edges are inclusive, hence the -1: a 6000 x 4000 image gives columns 1500 to 4499
  // and rows 1000 to 2999, half of each side.
  writer.AddFrame("24-bit, crop to the middle quarter", whole,
                  {width / 4, height / 4, 3 * width / 4 - 1, 3 * height / 4 - 1}, 0);
  writer.AddFrame("24-bit, scaled to a quarter of each side", whole,
                  {0, 0, width / 4 - 1, height / 4 - 1}, FlagScaleToFrame);
  rgb = {};
  EpsOptions planar = Lines(72);
  planar.planar = true;
  written =
      writer.Add("8-bit grey", "grey_8.eps", PatternImage(width, height, 8, 1), Lines(72)) &&
      writer.Add("1-bit", "bits_1.eps", PatternImage(width, height, 1, 1), Lines(72)) &&
      writer.Add("32-bit, four planes", "planes_32.eps", PatternImage(width, height, 8, 4), planar);
  return written ? writer.cases : std::vector<EpsCase>{};
}
