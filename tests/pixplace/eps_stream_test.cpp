// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_stream.h"

#include <gtest/gtest.h>
#include <string.h>

#include <iterator>
#include <random>
#include <string>

#include "eps_fixtures.h"

namespace {

// A stream over an exactly-sized copy of the bytes.
struct Stream {
  explicit Stream(const Bytes& bytes) : file(bytes), stream(file.data(), file.size(), nullptr) {}
  explicit Stream(const std::string& text) : Stream(ToBytes(text)) {}
  // The end of the data is reported as -1, which no byte from 0 to 255 can be mistaken for.
  int Next() {
    uint8_t byte;
    return stream.ReadByte(&byte) ? byte : -1;
  }
  // Members are initialized in the order of declaration, so file must stay ahead of stream, which
  // is given its address and size.
  ExactBytes file;
  CPEPSStream stream;
};

// The header takes 4 + 6 * 4 + 2 = 30 bytes, so data appended to it starts at offset 30. The
// fields are little-endian: 30 becomes 1E 00 00 00. The second field, the PostScript length, is
// always 0 here.
Bytes DosHeader(uint32_t psOffset, uint32_t wmfOffset, uint32_t wmfLength, uint32_t tiffOffset,
                uint32_t tiffLength) {
  Bytes header = {0xC5, 0xD0, 0xD3, 0xC6};
  for (uint32_t field : {psOffset, 0u, wmfOffset, wmfLength, tiffOffset, tiffLength})
    for (int i = 0; i < 4; ++i) header.push_back(uint8_t(field >> (8 * i)));
  header.push_back(0xFF);
  header.push_back(0xFF);
  return header;
}

TEST(EpsStream, TellsTheContainerAndRewindsToItsPostScript) {
  Bytes dos = DosHeader(30, 0, 0, 0, 0);
  Bytes ps = ToBytes("%!PS");
  dos.insert(dos.end(), ps.begin(), ps.end());
  // The PostScript fills offsets 30 to 33, so the two bytes of the WMF start at 34 and those of
  // the TIFF at 36.
  Bytes both = DosHeader(30, 34, 2, 36, 2);
  both.insert(both.end(), ps.begin(), ps.end());
  both.insert(both.end(), {'W', 'M', 'T', 'I'});
  Bytes tiffOnly = DosHeader(30, 0, 0, 34, 2);
  tiffOnly.insert(tiffOnly.end(), ps.begin(), ps.end());
  tiffOnly.insert(tiffOnly.end(), {'T', 'I'});
  const struct {
    const char* name;
    Bytes bytes;
    PreviewKind kind;
    int firstByteAfterRewind;
  } cases[] = {
      {"plain", ps, PreviewNone, '%'},
      {"dos without previews", dos, PreviewNone, '%'},
      {"dos with both", both, PreviewWmf, '%'},
      {"dos with tiff", tiffOnly, PreviewTiff, '%'},
      {"neither", ToBytes("garbage"), PreviewNone, 'g'},
      {"signature only", Bytes{0xC5, 0xD0, 0xD3, 0xC6}, PreviewNone, 0xC5},
  };
  // If both previews are present, the WMF is the one reported. A lone signature is too short for a
  // header and is read as plain data, so rewinding leads to its own first byte, 0xC5.
  for (const auto& c : cases) {
    Stream s(c.bytes);
    EXPECT_EQ(s.stream.Preview(), c.kind) << c.name;
    s.stream.Rewind();
    EXPECT_EQ(s.Next(), c.firstByteAfterRewind) << c.name;
  }
}

TEST(EpsStream, ReportsThePreviewSectionInsideTheData) {
  Bytes both = DosHeader(30, 34, 2, 36, 2);
  Bytes tail = ToBytes("%!PSWMTI");
  both.insert(both.end(), tail.begin(), tail.end());
  Stream s(both);
  const uint8_t* address = nullptr;
  uint32_t length = 0;
  ASSERT_TRUE(s.stream.GetPreviewSection(&address, &length));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(address), length), "WM");

  Stream none(ToBytes("%!PS"));
  EXPECT_FALSE(none.stream.GetPreviewSection(&address, &length));

  // The data is 38 bytes long. The first section starts inside and runs past the end, and the
  // second starts behind it. In the third, 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits, so a check
  // of the plain sum would let it through.
  for (auto [offset, size] : {std::pair{34u, 100u}, {1000u, 1u}, {0xFFFFFFF0u, 0x20u}}) {
    Bytes outside = DosHeader(30, offset, size, 0, 0);
    outside.insert(outside.end(), tail.begin(), tail.end());
    Stream s2(outside);
    EXPECT_FALSE(s2.stream.GetPreviewSection(&address, &length)) << offset << " " << size;
  }
}

TEST(EpsStream, PostScriptOffsetBeyondTheDataLeavesNothingToRead) {
  Bytes dos = DosHeader(500, 0, 0, 0, 0);
  Stream s(dos);
  s.stream.Rewind();
  char line[kLineBufferSize];
  // The filler shows that a ReadLine that fails leaves the caller's buffer untouched.
  memset(line, 'x', sizeof line);
  EXPECT_FALSE(s.stream.ReadLine(line, sizeof line));
  EXPECT_EQ(line[0], 'x');
  EXPECT_FALSE(s.stream.FindText("C5"));
  EXPECT_EQ(s.Next(), -1);
}

TEST(EpsStream, FindTextRestartsBehindTheFirstByteOfAPartialMatch) {
  Stream s("abcabcabd");
  // The attempt at the first byte matches "abcab" and fails at the sixth character. Resuming
  // behind that character would leave only "abd" and miss the match at offset 3, so the search
  // must go back to the second byte.
  ASSERT_TRUE(s.stream.FindText("abcabd"));
  std::string rest;
  for (int byte = s.Next(); byte >= 0; byte = s.Next()) rest += char(byte);
  EXPECT_EQ(rest, "abcabd") << "the match starts at the fourth byte";
}

TEST(EpsStream, FindTextFindsTheSamePlaceAgainAndFailsWithoutMoving) {
  Stream s("xx marker yy");
  ASSERT_TRUE(s.stream.FindText("marker"));
  // A match leaves the position on its first byte, not behind it, so the same search succeeds
  // again in the same place. A caller that wants the next occurrence has to read on first.
  ASSERT_TRUE(s.stream.FindText("marker"));
  EXPECT_EQ(s.Next(), 'm');
  EXPECT_FALSE(s.stream.FindText("yyz")) << "cut off by the end of the data";
  EXPECT_FALSE(s.stream.FindText("Marker")) << "case-sensitive";
  EXPECT_EQ(s.Next(), 'a') << "a failed search leaves the position";
}

TEST(EpsStream, FindTextMatchesAtTheVeryEnd) {
  Stream s("abc");
  // The match ends exactly with the data, which catches a search bound that is one too small.
  EXPECT_TRUE(s.stream.FindText("bc"));
  EXPECT_EQ(s.Next(), 'b');
}

// What FindEitherText must give: the earlier of the two searches.
int EitherByTwoSearches(const Bytes& data, uint32_t from, const char* a, const char* b,
                        uint32_t* at) {
  // UINT32_MAX stands for "not found". The texts in these tests are far too short for it to be a
  // real count of remaining bytes.
  uint32_t found[2] = {UINT32_MAX, UINT32_MAX};
  const char* texts[2] = {a, b};
  for (int k = 0; k < 2; ++k) {
    Stream s(data);
    for (uint32_t i = 0; i < from; ++i) s.Next();
    if (s.stream.FindText(texts[k])) found[k] = s.stream.RemainingBytes();
  }
  // Fewer bytes remaining means a later match.
  if (found[0] == UINT32_MAX && found[1] == UINT32_MAX) return 0;
  // With 20 bytes and matches at 5 and 9, the counts are 15 and 11. The larger one wins, the place
  // is 20 - 15 = 5 and the result is 1. The two texts start with different letters, so both can't
  // match at the same place.
  int first = found[1] == UINT32_MAX || (found[0] != UINT32_MAX && found[0] > found[1]) ? 0 : 1;
  *at = uint32_t(data.size()) - found[first];
  return first + 1;
}

TEST(EpsStream, FindEitherTextGivesTheEarlierOfTheTwoSearches) {
  const char* a = "QuarnelBegin";
  const char* b = "SetClippingRegion";
  // Besides the full texts there are cut-off ones, so the search often has to give up a partial
  // match and may meet the real one right behind it.
  const std::string pieces[] = {"Qua",
                                "QuarnelBegi",
                                "QuarnelBegin",
                                "Set",
                                "SetClippingRegion",
                                "SetClippingRegio",
                                "0123456789ABCDEF",
                                "\r\n",
                                "QS",
                                "x"};
  // The fixed seed gives the same texts in each run, so a failure can be repeated.
  std::mt19937 rng(3);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = rng() % 12; n > 0; --n) text += pieces[rng() % std::size(pieces)];
    for (int n = rng() % 40; n > 0; --n) text += "0123456789ABCDEF"[rng() % 16];
    Bytes data = ToBytes(text);
    // The start may equal the size, which covers a search with nothing left to read.
    uint32_t from = data.empty() ? 0 : rng() % (data.size() + 1);
    uint32_t expectedAt = 0;
    int expected = EitherByTwoSearches(data, from, a, b, &expectedAt);
    Stream s(data);
    for (uint32_t i = 0; i < from; ++i) s.Next();
    ASSERT_EQ(s.stream.FindEitherText(a, b), expected) << text << " from " << from;
    uint32_t at = uint32_t(data.size()) - s.stream.RemainingBytes();
    // When neither text is found, the position must still be where the search began.
    EXPECT_EQ(at, expected ? expectedAt : from) << text << " from " << from;
  }
}

TEST(EpsStream, ReadHexByteSkipsEverythingButHexDigits) {
  // The high digit comes first, and everything between the digits is skipped, bytes above 0x7F
  // included. A single digit before the end is a failure. One literal is split because a \x escape
  // would otherwise swallow the digit behind it.
  const struct {
    std::string text;
    bool ok;
    int value;
  } cases[] = {
      {"A5", true, 0xA5},
      {"a5", true, 0xA5},
      {"A 5", true, 0xA5},
      {"A\n5", true, 0xA5},
      {"  4\r\nF", true, 0x4F},
      {"g%z!09", true, 0x09},
      {"\x80\xff"
       "1\xc0"
       "2",
       true, 0x12},
      {"4", false, 0},
      {"", false, 0},
      {"xyz", false, 0},
  };
  for (const auto& c : cases) {
    Stream s(c.text);
    uint8_t value = 0;
    EXPECT_EQ(s.stream.ReadHexByte(&value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(EpsStream, OnlyTheTwentyTwoDigitCharactersAreHexDigits) {
  const std::string digits = "0123456789ABCDEFabcdef";
  for (int byte = 0; byte < 256; ++byte) {
    // A digit pairs with the first '0' and lands in the high half: 'A' gives 0xA0. Any other byte
    // is skipped, and the two zeros behind it give 0x00. The starting value 0xEE shows that the
    // result was really written.
    Bytes bytes = {uint8_t(byte), '0', '0'};
    Stream s(bytes);
    uint8_t value = 0xEE;
    ASSERT_TRUE(s.stream.ReadHexByte(&value));
    bool isDigit = digits.find(char(byte)) != std::string::npos;
    int expected = isDigit ? std::stoi(std::string(1, char(byte)), nullptr, 16) << 4 : 0;
    EXPECT_EQ(value, expected) << "byte " << byte;
  }
}

TEST(EpsStream, ReadLineSwallowsEveryLineEndBehindTheLine) {
  // The empty line and the form feed are swallowed with the first line end, so a caller never sees
  // blank lines between two lines of text.
  Stream s("abc\r\n\r\n\fdef");
  char line[kLineBufferSize];
  ASSERT_TRUE(s.stream.ReadLine(line, sizeof line));
  EXPECT_STREQ(line, "abc");
  EXPECT_EQ(s.Next(), 'd');
}

TEST(EpsStream, ReadLineSplitsLongLinesAndSucceedsEmptyAtTheEnd) {
  Stream s(std::string(300, 'q'));
  char line[kLineBufferSize];
  ASSERT_TRUE(s.stream.ReadLine(line, sizeof line));
  // The buffer takes 239 characters and the closing zero. The remaining 300 - 239 = 61 come with
  // the next call, so a long line is split and nothing is lost.
  EXPECT_EQ(strlen(line), 239u);
  ASSERT_TRUE(s.stream.ReadLine(line, sizeof line));
  EXPECT_EQ(strlen(line), 61u);
  // At the end of the data the call still succeeds with an empty line, so success alone does not
  // mean that text was read.
  ASSERT_TRUE(s.stream.ReadLine(line, sizeof line));
  EXPECT_STREQ(line, "");
}

TEST(EpsStream, SeekImageDataFindsTheFirstHexDigit) {
  const struct {
    const char* name;
    std::string text;
    bool ok;
    int next;
  } cases[] = {
      {"bitmap marker", "%%EndPageSetup\n@cc load @BMP\nAB", true, 'A'},
      {"bitmap marker, CR LF", "%%EndPageSetup\r\n@cc load @BMP\r\nAB", true, '\n'},
      {"no bitmap marker", "%%EndPageSetup\n@cc load\nAB", false, 0},
      {"binary marker", "%ImageData: 1\n%%BeginBinary: 4\nbeginimage\nCD", true, 'C'},
      {"no binary marker", "%ImageData: 1\nbeginimage\nCD", false, 0},
      {"no layout", "%!PS nothing", true, '%'},
  };
  for (const auto& c : cases) {
    Stream s(c.text);
    // One byte is read first to show that the seek goes back to the start by itself: without a
    // known layout the next byte is '%', the very first one. In the CR LF case the position stops
    // on the LF, which ReadHexByte skips.
    s.Next();
    EXPECT_EQ(s.stream.SeekImageData(), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(s.Next(), c.next) << c.name;
    }
  }
}

}  // namespace
