// SPDX-License-Identifier: GPL-2.0-or-later
// Imports whose hex image data holds other bytes between its digits, or ends
// anywhere: the readers see the digits only, and the rows above a crop are
// passed over by counting every byte but line ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "linked_filter_session.h"
#include "hex_decoder.h"
#include "hex_differential.h"
#include "hex_reference.h"

namespace {

// Offset one past the last hex digit of the image data.
size_t HexDataEnd(const Bytes& file, const EpsImage& image) {
  uint64_t digits = 2 * uint64_t(image.RowBytes()) * uint64_t(image.height);
  size_t at = HeaderLength(file);
  for (uint64_t seen = 0; seen < digits; ++at)
    if (ReferenceHex::Digit(file[at]) >= 0) ++seen;
  return at;
}

// The file with bytes drawn from junk put after about one in every bytes of
// its image data.
Bytes WithJunk(const Bytes& file, const EpsImage& image, const std::string& junk, int every,
               std::mt19937& rng) {
  size_t begin = HeaderLength(file);
  size_t end = HexDataEnd(file, image);
  Bytes out(file.begin(), file.begin() + begin);
  for (size_t at = begin; at < end; ++at) {
    out.push_back(file[at]);
    while (rng() % every == 0) out.push_back(uint8_t(junk[rng() % junk.size()]));
  }
  out.insert(out.end(), file.begin() + end, file.end());
  return out;
}

struct Frame {
  int32_t left, top, right, bottom;
};

std::vector<Bytes> ImportedRows(const Bytes& file, uint32_t flags, Frame frame, int* result) {
  LinkedFilterSession session(file);
  session.record.flags = flags;
  session.SetFrame(frame.left, frame.top, frame.right, frame.bottom);
  *result = session.GetInfo() ? session.Import() : -1;
  std::vector<Bytes> rows;
  for (const RowCall& call : session.Rows()) rows.push_back(call.bytes);
  return rows;
}

std::vector<EpsFixture> EveryDepth(int32_t width, int32_t height) {
  std::vector<EpsFixture> fixtures;
  for (int32_t depth : {1, 8, 24, 32}) {
    fixtures.push_back(MakeFixture(width, height, depth));
    fixtures.back().name = std::to_string(depth) + " bits";
  }
  fixtures.push_back(MakeFixture(width, height, 32));
  fixtures.back().options.planar = true;
  fixtures.back().name = "four planes";
  return fixtures;
}

// Runs body with each set of hex kernels the processor has as the active
// one, then goes back to the fastest.
template <class Body>
void WithEveryKernel(const Body& body) {
  for (const NamedKernels& k : EveryHexKernel()) {
    ForceHexKernels(k.kernels);
    body(std::string(k.name));
  }
  ForceHexKernels(nullptr);
}

// The file with a space behind every second digit of its image data.
Bytes WithSpacedDigits(const Bytes& file, const EpsImage& image) {
  size_t begin = HeaderLength(file);
  size_t end = HexDataEnd(file, image);
  Bytes spaced(file.begin(), file.begin() + begin);
  bool second = false;
  for (size_t at = begin; at < end; ++at) {
    spaced.push_back(file[at]);
    if (ReferenceHex::Digit(file[at]) < 0) continue;
    if (second) spaced.push_back(' ');
    second = !second;
  }
  spaced.insert(spaced.end(), file.begin() + end, file.end());
  return spaced;
}

// Every kernel delivers the rows the digit rule gives, for images whose rows
// span many lines of every layout the image editor writes, whole, cropped
// and scaled; a row that ends inside a line and one that ends with it alike.
TEST(HexImport, EveryKernelDeliversTheSameRowsForEveryLineLayout) {
  const struct {
    const char* name;
    int32_t lineLength;
    bool crlf;
    bool spaced;
  } layouts[] = {{"lines of 72", 72, false, false}, {"lines of 255", 255, false, false},
                 {"CR LF", 72, true, false},        {"one line", 0, false, false},
                 {"spaced", 72, false, true},       {"lines of 100", 100, true, true}};
  const struct {
    const char* name;
    uint32_t flags;
    Frame frame;
  } frames[] = {{"whole", 0, {0, 0, 0, 0}},
                {"cropped", 0, {37, 2, 400, 9}},
                {"scaled", FlagScaleToFrame, {0, 0, 99, 4}}};
  std::vector<EpsFixture> fixtures = EveryDepth(480, 12);
  fixtures.push_back(MakeFixture(300, 12, 24));
  fixtures.back().name = "24 bits, rows of 900 bytes";
  for (const EpsFixture& base : fixtures) {
    for (const auto& layout : layouts) {
      EpsFixture fixture = base;
      fixture.options.hexLineLength = layout.lineLength;
      fixture.options.crlf = layout.crlf;
      Bytes file = fixture.Write();
      if (layout.spaced) file = WithSpacedDigits(file, fixture.image);
      for (const auto& frame : frames) {
        std::string name = fixture.name + ", " + layout.name + ", " + frame.name;
        ForceHexKernels(&ScalarHexKernels());
        int result = 0;
        std::vector<Bytes> expected = ImportedRows(file, frame.flags, frame.frame, &result);
        ASSERT_EQ(result, 1) << name;
        if (frame.flags == 0 && frame.frame.right == 0) {
          ASSERT_EQ(expected.size(), size_t(fixture.image.height)) << name;
          for (int32_t y = 0; y < fixture.image.height; ++y)
            ASSERT_EQ(expected[y], DeliveredRow(fixture.image, y, 0, fixture.image.width)) << name;
        }
        WithEveryKernel([&](const std::string& kernels) {
          std::vector<Bytes> rows = ImportedRows(file, frame.flags, frame.frame, &result);
          EXPECT_EQ(result, 1) << name << ", " << kernels;
          EXPECT_EQ(rows, expected) << name << ", " << kernels;
        });
      }
    }
  }
}

// Anything but hex digits, line ends among them, leaves every row as it is,
// whole, cropped to columns or scaled. Only line ends may stand among the
// digits of rows above a crop, since every other byte counts there.
TEST(HexImport, OtherBytesAmongTheDigitsChangeNoRow) {
  const std::string anyJunk("\t \r\n\f%gGxz~\x80\xc3\xff\x00", 15);
  const std::string lineEnds = "\r\n\f";
  const struct {
    const char* name;
    uint32_t flags;
    Frame frame;
    const std::string& junk;
  } cases[] = {
      {"whole", 0, {0, 0, 0, 0}, anyJunk},
      {"columns", 0, {3, 0, 30, 8}, anyJunk},
      {"scaled", FlagScaleToFrame, {0, 0, 12, 3}, anyJunk},
      {"cropped", 0, {5, 2, 30, 6}, lineEnds},
  };
  std::mt19937 rng(99);
  WithEveryKernel([&](const std::string& kernels) {
    for (const EpsFixture& fixture : EveryDepth(37, 9)) {
      Bytes clean = fixture.Write();
      for (const auto& c : cases) {
        std::string name = fixture.name + ", " + c.name + ", " + kernels;
        int cleanResult = 0;
        int junkResult = 0;
        std::vector<Bytes> expected = ImportedRows(clean, c.flags, c.frame, &cleanResult);
        std::vector<Bytes> rows = ImportedRows(WithJunk(clean, fixture.image, c.junk, 3, rng),
                                               c.flags, c.frame, &junkResult);
        ASSERT_EQ(cleanResult, 1) << name;
        EXPECT_EQ(junkResult, 1) << name;
        EXPECT_EQ(rows, expected) << name;
      }
    }
  });
}

// The rows above a crop are skipped by counting characters: a space between
// every two digits counts like a digit, so the crop starts earlier in the data.
TEST(HexImport, SpacesAmongTheDigitsCountAsDigitsOfTheRowsAboveACrop) {
  EpsFixture fixture = MakeFixture(6, 5, 8);
  fixture.options.hexLineLength = 0;
  Bytes clean = fixture.Write();
  size_t begin = HeaderLength(clean);
  size_t end = HexDataEnd(clean, fixture.image);
  Bytes spaced(clean.begin(), clean.begin() + begin);
  for (size_t at = begin; at < end; ++at) {
    spaced.push_back(clean[at]);
    if ((at - begin) % 2 == 1) spaced.push_back(' ');
  }
  spaced.insert(spaced.end(), clean.begin() + end, clean.end());

  // Frame rows 0 and 1 are the last two stored rows: three rows of 12 digits
  // are skipped, that is 36 characters.
  int result = 0;
  std::vector<Bytes> rows = ImportedRows(spaced, 0, {0, 0, 5, 1}, &result);
  ASSERT_EQ(result, 1);
  ReferenceHex reference{spaced.data() + begin, spaced.data() + spaced.size()};
  reference.SkipText(36);
  ASSERT_EQ(rows.size(), 2u);
  for (const Bytes& row : rows) {
    Bytes expected(6);
    ASSERT_TRUE(reference.Read(expected.data(), 6));
    EXPECT_EQ(row, expected);
  }
  const uint8_t* storedRowTwo = fixture.image.Row(2);
  EXPECT_EQ(rows[0], Bytes(storedRowTwo, storedRowTwo + 6)) << "24 of the 36 characters are digits";
}

// Cut after any byte of its image data, a file delivers each row whose
// stored bytes are all there, and the import fails unless all rows are.
TEST(HexImport, DataCutAnywhereDeliversEveryWholeRow) {
  const struct {
    const char* name;
    Frame frame;
    int32_t firstRow;  // stored rows above the crop
    int32_t rows;
  } frames[] = {{"whole", {0, 0, 0, 0}, 0, 4}, {"cropped", {1, 1, 3, 2}, 1, 2}};
  WithEveryKernel([&](const std::string& kernels) {
    for (EpsFixture fixture : EveryDepth(5, 4)) {
      fixture.options.hexLineLength = 7;
      fixture.options.crlf = true;
      Bytes file = fixture.Write();
      size_t begin = HeaderLength(file);
      size_t end = HexDataEnd(file, fixture.image);
      uint64_t rowDigits = 2 * uint64_t(fixture.image.RowBytes());
      for (const auto& frame : frames) {
        int cleanResult = 0;
        std::vector<Bytes> whole = ImportedRows(file, 0, frame.frame, &cleanResult);
        ASSERT_EQ(cleanResult, 1);
        uint64_t digits = 0;
        for (size_t cut = begin; cut <= end; ++cut) {
          if (cut > begin && ReferenceHex::Digit(file[cut - 1]) >= 0) ++digits;
          std::string name =
              fixture.name + ", " + frame.name + ", cut at " + std::to_string(cut) + ", " + kernels;
          int64_t complete = int64_t(digits / rowDigits) - frame.firstRow;
          size_t expected = size_t(std::clamp<int64_t>(complete, 0, frame.rows));
          int result = 0;
          std::vector<Bytes> rows =
              ImportedRows(Bytes(file.begin(), file.begin() + cut), 0, frame.frame, &result);
          EXPECT_EQ(result, expected == size_t(frame.rows) ? 1 : 0) << name;
          ASSERT_EQ(rows.size(), expected) << name;
          EXPECT_TRUE(std::equal(rows.begin(), rows.end(), whole.begin())) << name;
        }
      }
    }
  });
}

}  // namespace
