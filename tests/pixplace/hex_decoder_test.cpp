// SPDX-License-Identifier: GPL-2.0-or-later
// The bulk hex readers against the digit-at-a-time rule: the same bytes, the
// same result and the same position for any data, cut anywhere, with every
// kernel this processor runs.
#include "hex_decoder.h"

#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "eps_fixtures.h"
#include "eps_stream.h"
#include "hex_differential.h"
#include "hex_reference.h"

namespace {

void ExpectAlike(const Bytes& data, HexOperation operation, uint32_t count,
                 const std::string& what) {
  HexOutcome expected = ReadByReference(data, operation, count);
  for (const NamedKernels& k : EveryHexKernel())
    ASSERT_EQ(ReadByKernels(*k.kernels, data, operation, count), expected)
        << k.name << ", " << HexOperationName(operation) << " of " << count << ", " << what;
  ASSERT_EQ(ReadByStream(data, operation, count), expected)
      << "stream, " << HexOperationName(operation) << " of " << count << ", " << what;
}

const char kDigits[] = "0123456789ABCDEFabcdef";

// Digits of both cases with, now and then, any byte value in between.
Bytes RandomHexText(std::mt19937& rng, size_t length, uint32_t junkInSixtyFour) {
  Bytes text(length);
  for (uint8_t& byte : text)
    byte = rng() % 64 < junkInSixtyFour ? uint8_t(rng()) : uint8_t(kDigits[rng() % 22]);
  return text;
}

// Hex lines of the given length, each followed by the line end, every pair
// of digits followed by the separator.
Bytes LinedHexText(std::mt19937& rng, size_t digits, size_t lineLength, const std::string& lineEnd,
                   const std::string& separator) {
  std::string text;
  for (size_t k = 0; k < digits; ++k) {
    text += kDigits[rng() % 22];
    if (k % 2 == 1) text += separator;
    if ((k + 1) % lineLength == 0) text += lineEnd;
  }
  return ToBytes(text);
}

TEST(HexDecoder, RandomTextReadsAsTheDigitRuleReadsIt) {
  std::mt19937 rng(20240611);
  for (int round = 0; round < 2000; ++round) {
    size_t length = rng() % 2000;
    uint32_t junk = rng() % 5 == 0 ? 0 : rng() % 24;
    Bytes text = RandomHexText(rng, length, junk);
    uint32_t count = rng() % 1100;
    for (HexOperation operation : kHexOperations)
      ExpectAlike(text, operation, count, "round " + std::to_string(round));
  }
}

// Lines of every kind the image editor or a hand edit writes, cut after
// every byte, read with a count larger than the data holds and with one that
// ends inside it.
TEST(HexDecoder, LinedTextCutAnywhereReadsAsTheDigitRuleReadsIt) {
  const struct {
    const char* name;
    size_t lineLength;
    const char* lineEnd;
    const char* separator;
  } layouts[] = {
      {"lines of 72", 72, "\n", ""},   {"lines of 31", 31, "\n", ""},
      {"CR LF", 64, "\r\n", ""},       {"spaces", 64, "\n", " "},
      {"tabs and FF", 17, "\f", "\t"}, {"high bytes", 40, "\x80\xff", "\xc3"},
  };
  std::mt19937 rng(7);
  for (const auto& layout : layouts) {
    Bytes text = LinedHexText(rng, 420, layout.lineLength, layout.lineEnd, layout.separator);
    for (size_t cut = 0; cut <= text.size(); ++cut) {
      Bytes part(text.begin(), text.begin() + cut);
      for (HexOperation operation : kHexOperations) {
        std::string what = std::string(layout.name) + " cut at " + std::to_string(cut);
        ExpectAlike(part, operation, 240, what);
        ExpectAlike(part, operation, uint32_t(cut / 5), what);
      }
    }
  }
}

// A flaw put into regular lines: the readers that learn a line's layout
// must notice every change of it.
enum class Flaw { None, DigitBecomesSpace, SpaceBecomesDigit, ShortLine, LongLine, ExtraLineEnd };

Bytes WithFlaw(Bytes text, Flaw flaw, size_t at) {
  at %= text.size();
  const auto isDigit = [](uint8_t b) { return ReferenceHex::Digit(b) >= 0; };
  switch (flaw) {
    case Flaw::None:
      break;
    case Flaw::DigitBecomesSpace:
      while (at < text.size() && !isDigit(text[at])) ++at;
      if (at < text.size()) text[at] = ' ';
      break;
    case Flaw::SpaceBecomesDigit:
      while (at < text.size() && (isDigit(text[at]) || ReferenceHex::IsLineEnd(text[at]))) ++at;
      if (at < text.size()) text[at] = '7';
      break;
    case Flaw::ShortLine:
      text.erase(text.begin() + at);
      break;
    case Flaw::LongLine:
      text.insert(text.begin() + at, 'a');
      break;
    case Flaw::ExtraLineEnd:
      text.insert(text.begin() + at, '\n');
      break;
  }
  return text;
}

// Many lines of one layout, some with a flaw, read from several places with
// counts that end inside a line, at its last digit and far behind it. The
// layouts include lines that fill whole vectors, lines as long as the runs
// taken from text without line ends, lines too long and too short to learn.
TEST(HexDecoder, RegularLinesAndTheirFlawsReadAsTheDigitRuleReadsIt) {
  const struct {
    const char* name;
    size_t lineLength;  // digits; 0 puts them all on one line
    const char* lineEnd;
    const char* separator;
  } layouts[] = {
      {"lines of 72", 72, "\n", ""},
      {"lines of 255", 255, "\n", ""},
      {"lines of 127", 127, "\n", ""},
      {"lines of 64, CR LF", 64, "\r\n", ""},
      {"lines of 62, CR LF", 62, "\r\n", ""},
      {"lines of 31", 31, "\n", ""},
      {"spaced", 72, "\n", " "},
      {"spaced, CR LF", 64, "\r\n", " "},
      {"one line", 0, "", ""},
      {"lines of 1500", 1500, "\n", ""},
      {"lines of 9", 9, "\f", ""},
  };
  const Flaw flaws[] = {Flaw::None,      Flaw::DigitBecomesSpace, Flaw::SpaceBecomesDigit,
                        Flaw::ShortLine, Flaw::LongLine,          Flaw::ExtraLineEnd};
  std::mt19937 rng(19);
  for (const auto& layout : layouts) {
    Bytes lines = LinedHexText(rng, 9000, layout.lineLength ? layout.lineLength : 100000,
                               layout.lineEnd, layout.separator);
    for (Flaw flaw : flaws) {
      for (int round = 0; round < 6; ++round) {
        Bytes text = WithFlaw(lines, flaw, rng());
        size_t start = rng() % 400;
        Bytes part(text.begin() + start, text.end());
        const uint32_t line = uint32_t(layout.lineLength ? layout.lineLength : 97);
        for (uint32_t count : {uint32_t(rng() % 4500), 2000u, 4 * line, line / 2, 5000u}) {
          std::string what = std::string(layout.name) + ", flaw " + std::to_string(int(flaw)) +
                             ", from " + std::to_string(start);
          for (HexOperation operation : kHexOperations) ExpectAlike(part, operation, count, what);
        }
      }
    }
  }
}

// Every kernel puts a plane into every fourth byte and leaves the others.
TEST(HexDecoder, InterleavePlaneFillsOneComponentOfEachPixel) {
  std::mt19937 rng(5);
  for (uint32_t count = 0; count < 70; ++count) {
    Bytes plane(count);
    for (uint8_t& byte : plane) byte = uint8_t(rng());
    Bytes before(4 * count);
    for (uint8_t& byte : before) byte = uint8_t(rng());
    for (uint32_t component = 0; component < 4; ++component) {
      Bytes expected = before;
      for (uint32_t k = 0; k < count; ++k) expected[4 * k + component] = plane[k];
      for (const NamedKernels& k : EveryHexKernel()) {
        ExactBytes out(before);
        ExactBytes in(plane);
        k.kernels->interleavePlane(in.data(), count, component, out.data());
        EXPECT_EQ(Bytes(out.data(), out.data() + out.size()), expected)
            << k.name << ", " << count << " bytes, component " << component;
      }
    }
  }
}

// Every byte value, alone or in runs, at every place of a 16-byte block.
TEST(HexDecoder, EveryByteValueBetweenDigitsReadsAsTheDigitRuleReadsIt) {
  std::mt19937 rng(3);
  Bytes digits = RandomHexText(rng, 96, 0);
  for (int value = 0; value < 256; ++value) {
    for (size_t at = 0; at < 40; at += 3) {
      Bytes text = digits;
      text.insert(text.begin() + at, uint8_t(value));
      text.insert(text.begin() + at + 17, 3, uint8_t(value));
      for (HexOperation operation : kHexOperations) {
        std::string what = "byte " + std::to_string(value) + " at " + std::to_string(at);
        ExpectAlike(text, operation, 47, what);
        ExpectAlike(text, operation, 60, what);
      }
    }
  }
}

// The stream's bulk reads from any position give what its ReadHexByte gives
// called once per byte, and leave the stream where those calls leave it.
// The search for either of two bytes, over every span of data where they are
// rare, frequent or absent.
TEST(HexDecoder, FindEitherByteFindsTheFirstOfTwoBytes) {
  std::mt19937 rng(11);
  for (int round = 0; round < 60; ++round) {
    Bytes data(1 + rng() % 200);
    int density = round % 3 == 0 ? 0 : round % 3 == 1 ? 2 : 40;
    for (uint8_t& byte : data) {
      int pick = int(rng() % 100);
      byte = pick < density ? (pick % 2 ? 'Q' : 'S') : uint8_t("0123456789ABCDEF\n"[rng() % 17]);
    }
    for (size_t from = 0; from <= data.size(); ++from) {
      for (size_t end = from; end <= data.size(); end += 1 + end / 16) {
        const uint8_t* begin = data.data() + from;
        const uint8_t* stop = data.data() + end;
        const uint8_t* expected =
            std::find_if(begin, stop, [](uint8_t b) { return b == 'Q' || b == 'S'; });
        if (expected == stop) expected = nullptr;
        for (const NamedKernels& k : EveryHexKernel())
          ASSERT_EQ(k.kernels->findEitherByte(begin, stop, 'Q', 'S'), expected)
              << k.name << " from " << from << " to " << end;
      }
    }
  }
}

TEST(EpsStream, BulkReadsMatchReadHexByteCallByCall) {
  std::mt19937 rng(11);
  for (int round = 0; round < 400; ++round) {
    ExactBytes file(RandomHexText(rng, 1 + rng() % 600, rng() % 16));
    uint32_t start = rng() % file.size();
    uint32_t count = rng() % 300;
    CPEPSStream bulk(file.data(), file.size(), nullptr);
    CPEPSStream single(file.data(), file.size(), nullptr);
    uint8_t byte;
    for (uint32_t k = 0; k < start; ++k) {
      bulk.ReadByte(&byte);
      single.ReadByte(&byte);
    }
    Bytes fast(3 * size_t(count), 0xEE);
    Bytes slow = fast;
    bool singleOk = true;
    bool bulkOk = false;
    switch (round % 3) {
      case 0:
        bulkOk = bulk.ReadHexBytes(fast.data(), count);
        for (uint32_t k = 0; k < count && singleOk; ++k) singleOk = single.ReadHexByte(&slow[k]);
        break;
      case 1:
        bulkOk = bulk.ReadReversedHexTriples(fast.data(), count);
        for (uint32_t k = 0; k < 3 * count && singleOk; ++k)
          singleOk = single.ReadHexByte(&slow[k + 2 - 2 * (k % 3)]);
        break;
      case 2:
        bulkOk = bulk.SkipHexBytes(count);
        for (uint32_t k = 0; k < count && singleOk; ++k) singleOk = single.ReadHexByte(&byte);
        break;
    }
    ASSERT_EQ(bulkOk, singleOk) << "round " << round;
    ASSERT_EQ(fast, slow) << "round " << round;
    ASSERT_EQ(bulk.RemainingBytes(), single.RemainingBytes()) << "round " << round;
  }
}

TEST(EpsStream, SkipTextBytesPassesEveryByteButLineEnds) {
  const struct {
    const char* text;
    uint64_t count;
    int next;
  } cases[] = {
      {"AB\r\nCD", 3, 'D'}, {"\n\n\fA", 1, -1}, {" x\ny", 2, '\n'}, {"AB", 0, 'A'}, {"AB", 9, -1},
  };
  for (const auto& c : cases) {
    ExactBytes file(ToBytes(c.text));
    CPEPSStream stream(file.data(), file.size(), nullptr);
    stream.SkipTextBytes(c.count);
    uint8_t byte;
    EXPECT_EQ(stream.ReadByte(&byte) ? byte : -1, c.next) << c.text << " " << c.count;
  }
}

// A container whose PostScript lies beyond the data leaves nothing to read:
// every bulk read fails like ReadHexByte, and none moves the position.
TEST(EpsStream, BulkReadsBeyondTheDataFailWithoutMoving) {
  Bytes dos = {0xC5, 0xD0, 0xD3, 0xC6, 200, 0, 0, 0};
  dos.resize(40, 0);
  ExactBytes file(dos);
  CPEPSStream stream(file.data(), file.size(), nullptr);
  stream.Rewind();
  uint8_t out[3] = {7, 7, 7};
  EXPECT_TRUE(stream.ReadHexBytes(out, 0));
  EXPECT_FALSE(stream.ReadHexBytes(out, 1));
  EXPECT_FALSE(stream.ReadReversedHexTriples(out, 1));
  EXPECT_FALSE(stream.SkipHexBytes(1));
  stream.SkipTextBytes(5);
  EXPECT_EQ(out[0], 7);
  char line[kLineBufferSize];
  EXPECT_FALSE(stream.ReadLine(line, sizeof line)) << "still beyond the data";
}

}  // namespace
