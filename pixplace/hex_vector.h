// SPDX-License-Identifier: GPL-2.0-or-later
// The bulk hex operations written once over the width of a vector. Each of
// hex_decoder_ssse3.cpp and hex_decoder_avx2.cpp includes this file once,
// with its own description of the vector (the Isa parameter below), and is
// built for its own instruction set. Everything here has internal linkage, so
// no code built for one set is shared with another file.
//
// Decoding gathers the values of the digits in a stage and packs them two to
// a byte from there. Text of regular lines, each line the same bytes long with
// its digits at the same places, is moved to the stage a whole line a step:
// the first whole line a call meets is learnt as a pattern, every following
// line is checked against it and moved with the pattern's fixed shuffles.
// Text that is not regular is gathered a block at a time. A block or a line
// is taken only while more digits are wanted than it holds, so the cursor
// never passes a byte that a digit-at-a-time reader would not read; the last
// few digits of a call are read by the scalar forms.
//
// An Isa gives: Vec, kBlock (bytes of a vector), Load, Store, Values (digit
// values and the mask of the digits), LineEndMask, AnyEqual (whether a block
// holds either of two bytes), Count (bits of a mask), StoreSelected (the
// bytes a line's control selects, in order), Gather (the digits of any mask,
// in order), kPlainDigits and PackPlain.
#pragma once

#include <stddef.h>
#include <tmmintrin.h>

#include "hex_decoder.h"
#include "hex_scalar.h"

namespace {

// For each 8-bit mask of digit bytes: the positions of its digits in order,
// padded with indices that select zero, and how many there are.
struct GatherTable {
  uint8_t index[256][8];
  uint8_t count[256];
};

constexpr GatherTable MakeGatherTable() {
  GatherTable table{};
  for (int mask = 0; mask < 256; ++mask) {
    int n = 0;
    for (int bit = 0; bit < 8; ++bit)
      if (mask >> bit & 1) table.index[mask][n++] = static_cast<uint8_t>(bit);
    for (int k = n; k < 8; ++k) table.index[mask][k] = 0x80;
    table.count[mask] = static_cast<uint8_t>(n);
  }
  return table;
}

alignas(16) constexpr GatherTable kGather = MakeGatherTable();

inline bool LineEndByte(uint8_t byte) { return byte == '\r' || byte == '\n' || byte == '\f'; }

inline __m128i Load16(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store16(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline void Store8(uint8_t* p, __m128i v) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v); }

// The digits of the 16 values whose mask bits are set, moved to the front
// in order; writes 16 bytes at to and returns how many there were.
inline uint32_t Gather16(__m128i values, uint32_t mask, uint8_t* to) {
  const uint32_t low = mask & 0xFF;
  const uint32_t high = mask >> 8 & 0xFF;
  const __m128i lowIndex = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kGather.index[low]));
  const __m128i highIndex = _mm_add_epi8(
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kGather.index[high])), _mm_set1_epi8(8));
  Store8(to, _mm_shuffle_epi8(values, lowIndex));
  Store8(to + kGather.count[low], _mm_shuffle_epi8(values, highIndex));
  return kGather.count[low] + kGather.count[high];
}

// Sixteen digit values to eight bytes, high digit first, as 16-bit lanes.
inline __m128i PairDigits16(const uint8_t* digits) {
  return _mm_maddubs_epi16(Load16(digits), _mm_set1_epi16(0x0110));
}

// Bytes as they are: the Isa's own packing.
template <class Isa>
struct PlainPacking {
  static constexpr uint32_t kDigits = Isa::kPlainDigits;
  static void Pack(const uint8_t* digits, uint8_t* out) { Isa::PackPlain(digits, out); }
  static uint32_t Place(uint32_t b) { return b; }
  // Packs groups of 16 digits of the fewer than kDigits left; returns how
  // many digits it packed. Writes only the bytes they make.
  static uint32_t PackRest(const uint8_t* digits, uint32_t staged, uint8_t* out) {
    uint32_t k = 0;
    for (; staged - k >= 32; k += 32)
      Store16(out + k / 2,
              _mm_packus_epi16(PairDigits16(digits + k), PairDigits16(digits + k + 16)));
    if (staged - k >= 16) {
      Store8(out + k / 2, _mm_packus_epi16(PairDigits16(digits + k), _mm_setzero_si128()));
      k += 16;
    }
    return k;
  }
  static bool Finish(HexCursor* cursor, uint8_t* out, uint32_t first, uint32_t count) {
    return DecodeHexScalar(cursor, out + first, count - first);
  }
};

// 48 digits to 24 bytes, each group of three stored last byte first.
struct ReversedPacking {
  static constexpr uint32_t kDigits = 48;
  static void Pack(const uint8_t* digits, uint8_t* out) {
    const __m128i front = _mm_packus_epi16(PairDigits16(digits), PairDigits16(digits + 16));
    const __m128i back = _mm_packus_epi16(PairDigits16(digits + 32), _mm_setzero_si128());
    const __m128i firstFromFront =
        _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, -128);
    const __m128i firstFromBack = _mm_setr_epi8(-128, -128, -128, -128, -128, -128, -128, -128,
                                                -128, -128, -128, -128, -128, -128, -128, 1);
    const __m128i secondFromFront = _mm_setr_epi8(-128, 15, -128, -128, -128, -128, -128, -128,
                                                  -128, -128, -128, -128, -128, -128, -128, -128);
    const __m128i secondFromBack =
        _mm_setr_epi8(0, -128, 4, 3, 2, 7, 6, 5, -128, -128, -128, -128, -128, -128, -128, -128);
    Store16(out, _mm_or_si128(_mm_shuffle_epi8(front, firstFromFront),
                              _mm_shuffle_epi8(back, firstFromBack)));
    Store8(out + 16, _mm_or_si128(_mm_shuffle_epi8(front, secondFromFront),
                                  _mm_shuffle_epi8(back, secondFromBack)));
  }
  static uint32_t Place(uint32_t b) { return ReversedIndex(b); }
  static uint32_t PackRest(const uint8_t*, uint32_t, uint8_t*) { return 0; }
  static bool Finish(HexCursor* cursor, uint8_t* out, uint32_t first, uint32_t count) {
    return DecodeHexReversedScalar(cursor, out, first, count);
  }
};

// Lines longer than this are gathered a block at a time.
constexpr uint32_t kMaxLineBytes = 1024;
// Digits staged before whole chunks are packed.
constexpr uint32_t kPackAt = 1024;
// Room for a line staged on top of kPackAt - 1 digits, the bytes a vector
// store writes beyond the last digit, and the remainder copy.
constexpr uint32_t kStageSize = kPackAt + kMaxLineBytes + 192;
// Failed line steps and patterns that cannot be learnt after which a call
// gathers the rest a block at a time: text whose lines are not regular.
constexpr int kMaxLineFailures = 4;

template <class Isa>
constexpr uint32_t AllBits() {
  return Isa::kBlock == 32 ? 0xFFFFFFFFu : (1u << Isa::kBlock) - 1;
}

template <class Isa>
constexpr uint32_t LowBits(uint32_t n) {
  return n >= Isa::kBlock ? AllBits<Isa>() : (1u << n) - 1;
}

// One vector of a learnt line: which of its bytes belong to the line, which
// of those are digits, and where its digits go in the stage.
template <class Isa>
struct LineBlock {
  uint32_t care;
  uint32_t digits;
  uint32_t offset;     // digits of the line before this block
  uint32_t lowDigits;  // digits among the first 16 bytes
  bool selected;       // the digits do not simply lead the block: shuffled
  alignas(Isa::kBlock) uint8_t control[Isa::kBlock];
};

// The pattern of one line: its bytes up to and with its line end, and the
// places of its digits.
template <class Isa>
struct LinePattern {
  static constexpr uint32_t kMaxBlocks = kMaxLineBytes / Isa::kBlock + 1;
  // A line of digits without a line end near: taken in runs of this many.
  static constexpr uint32_t kRunBytes = 8 * Isa::kBlock;

  uint32_t bytes = 0;
  uint32_t digits = 0;
  uint32_t blocks = 0;
  // Digits fill every block but the last, which they lead: no shuffles.
  bool plain = false;
  LineBlock<Isa> block[kMaxBlocks];

  // The byte after the first run of line ends at or after p within a line's
  // reach, or null.
  static const uint8_t* NextLineStart(const uint8_t* p, const uint8_t* end) {
    const uint8_t* reach =
        end - p > static_cast<ptrdiff_t>(kMaxLineBytes) ? p + kMaxLineBytes : end;
    const uint8_t* at = p;
    for (; reach - at >= static_cast<ptrdiff_t>(Isa::kBlock); at += Isa::kBlock) {
      const uint32_t mask = Isa::LineEndMask(Isa::Load(at));
      if (mask) {
        at += __builtin_ctz(mask);
        break;
      }
    }
    while (at < reach && !LineEndByte(*at)) ++at;
    if (at == reach) return nullptr;
    while (at < end && LineEndByte(*at)) ++at;
    return at;
  }

  // Learns the line that starts at p; false when it is too long, too short,
  // holds too few digits or cannot be read whole in vectors.
  bool Learn(const uint8_t* p, const uint8_t* end) {
    const uint8_t* next = NextLineStart(p, end);
    const bool run = !next;
    const uint32_t length = run ? kRunBytes : static_cast<uint32_t>(next - p);
    if (length > kMaxLineBytes || length < 2 * Isa::kBlock) return false;
    const uint32_t count = (length + Isa::kBlock - 1) / Isa::kBlock;
    if (end - p < static_cast<ptrdiff_t>(count * Isa::kBlock)) return false;
    uint32_t staged = 0;
    for (uint32_t k = 0; k < count; ++k) {
      uint32_t mask;
      Isa::Values(Isa::Load(p + k * Isa::kBlock), &mask);
      LineBlock<Isa>& b = block[k];
      b.care = LowBits<Isa>(length - k * Isa::kBlock);
      b.digits = mask & b.care;
      b.offset = staged;
      b.lowDigits = Isa::Count(b.digits & 0xFFFF);
      b.selected = (b.digits & (b.digits + 1)) != 0;
      if (b.selected) SetControl(&b);
      staged += Isa::Count(b.digits);
    }
    if (run && staged != length) return false;
    if (staged < Isa::kBlock) return false;
    bytes = length;
    digits = staged;
    blocks = count;
    plain = !block[count - 1].selected;
    for (uint32_t k = 0; k + 1 < count; ++k) plain = plain && block[k].digits == AllBits<Isa>();
    return true;
  }

  // Each 16-byte lane moves its own digits to its front.
  static void SetControl(LineBlock<Isa>* b) {
    for (uint32_t lane = 0; lane < Isa::kBlock; lane += 16) {
      uint32_t n = 0;
      for (uint32_t bit = 0; bit < 16; ++bit)
        if (b->digits >> (lane + bit) & 1) b->control[lane + n++] = static_cast<uint8_t>(bit);
      for (; n < 16; ++n) b->control[lane + n] = 0x80;
    }
  }
};

// The stage and the output it is packed into.
template <class Isa, class Packing>
struct Stage {
  explicit Stage(uint8_t* output) : out(output) {}

  // Whole chunks go to the output; the rest moves to the front of the stage
  // by a copy of fixed size.
  void Pack() {
    const uint32_t chunks = staged / Packing::kDigits;
    for (uint32_t c = 0; c < chunks; ++c)
      Packing::Pack(digits + c * Packing::kDigits, out + written + c * Packing::kDigits / 2);
    const uint32_t packed = chunks * Packing::kDigits;
    constexpr uint32_t kCopies = (Packing::kDigits + Isa::kBlock - 1) / Isa::kBlock;
    typename Isa::Vec rest[kCopies];
    for (uint32_t k = 0; k < kCopies; ++k) rest[k] = Isa::Load(digits + packed + k * Isa::kBlock);
    for (uint32_t k = 0; k < kCopies; ++k) Isa::Store(digits + k * Isa::kBlock, rest[k]);
    staged -= packed;
    written += packed / 2;
  }
  void PackWhenFull() {
    if (staged >= kPackAt) Pack();
  }

  alignas(32) uint8_t digits[kStageSize];
  uint32_t staged = 0;
  uint32_t written = 0;
  uint8_t* out;
};

// One call of decode: the cursor's bytes, the digits still wanted and the stage.
template <class Isa, class Packing>
class Decoder {
 public:
  Decoder(const HexCursor& cursor, uint8_t* out, uint32_t count)
      : p(cursor.pos), end(cursor.end), wanted(2 * uint64_t{count}), stage(out) {}

  bool Run(HexCursor* cursor, uint32_t count) {
    StageLines();
    GatherUpTo(end);
    cursor->pos = p;
    return Finish(cursor, count);
  }

 private:
  using Vec = typename Isa::Vec;
  static constexpr uint32_t kBlock = Isa::kBlock;

  // Gathers up to a line start, learns the line there and moves the lines
  // that follow it while they match; a line that does not match is learnt in
  // its turn.
  void StageLines() {
    const uint8_t* lineStart = LinePattern<Isa>::NextLineStart(p, end);
    // No line end near: the text may be one long line of digits.
    if (!lineStart) lineStart = p;
    for (int failures = 0; lineStart && failures < kMaxLineFailures;) {
      if (!GatherUpTo(lineStart)) return;
      if (!line.Learn(p, end)) {
        ++failures;
        lineStart = LinePattern<Isa>::NextLineStart(p, end);
        continue;
      }
      // The first step moves the line the pattern was learnt from; a pattern
      // that matches no other line counts as a failure.
      uint32_t steps = 0;
      if (line.plain)
        while (StepPlainLine()) ++steps;
      else
        while (StepLine()) ++steps;
      if (!LineFits()) return;
      failures = steps > 1 ? 1 : failures + 1;  // the line at p differs
      lineStart = p;
    }
  }

  // The next line can be read whole and more digits are wanted than it holds.
  bool LineFits() const {
    return end - p >= static_cast<ptrdiff_t>(line.blocks * kBlock) && wanted > line.digits;
  }

  // Moves one line of a plain pattern that matches it to the stage: the
  // blocks go out as they are, one behind the other.
  [[gnu::always_inline]] inline bool StepPlainLine() {
    if (!LineFits()) return false;
    uint8_t* to = stage.digits + stage.staged;
    const uint32_t last = line.blocks - 1;
    uint32_t full = AllBits<Isa>();
    uint32_t mask;
    for (uint32_t k = 0; k < last; ++k) {
      Isa::Store(to + k * kBlock, Isa::Values(Isa::Load(p + k * kBlock), &mask));
      full &= mask;
    }
    Isa::Store(to + last * kBlock, Isa::Values(Isa::Load(p + last * kBlock), &mask));
    const LineBlock<Isa>& b = line.block[last];
    if (full != AllBits<Isa>() || (mask & b.care) != b.digits) return false;
    Advance();
    return true;
  }

  // Moves one line that matches the pattern to the stage.
  [[gnu::always_inline]] inline bool StepLine() {
    if (!LineFits()) return false;
    uint8_t* to = stage.digits + stage.staged;
    uint32_t differ = 0;
    for (uint32_t k = 0; k < line.blocks; ++k) {
      const LineBlock<Isa>& b = line.block[k];
      uint32_t mask;
      const Vec values = Isa::Values(Isa::Load(p + k * kBlock), &mask);
      differ |= (mask & b.care) ^ b.digits;
      if (b.selected)
        Isa::StoreSelected(to + b.offset, values, b.control, b.lowDigits);
      else
        Isa::Store(to + b.offset, values);
    }
    if (differ) return false;
    Advance();
    return true;
  }

  void Advance() {
    p += line.bytes;
    wanted -= line.digits;
    stage.staged += line.digits;
    stage.PackWhenFull();
  }

  // Gathers whole blocks, and a last part of one, up to limit: a block while
  // more digits are wanted than it holds, or the front of one that holds the
  // digits still wanted and nothing else; false when it had to stop before.
  bool GatherUpTo(const uint8_t* limit) {
    while (p < limit) {
      if (wanted == 0 || end - p < static_cast<ptrdiff_t>(kBlock)) return false;
      uint32_t n =
          limit - p < static_cast<ptrdiff_t>(kBlock) ? static_cast<uint32_t>(limit - p) : kBlock;
      uint32_t mask;
      const Vec values = Isa::Values(Isa::Load(p), &mask);
      mask &= LowBits<Isa>(n);
      if (Isa::Count(mask) >= wanted) {
        const uint32_t front = LowBits<Isa>(static_cast<uint32_t>(wanted));
        if ((mask & front) != front) return false;
        mask = front;
        n = static_cast<uint32_t>(wanted);
      }
      const uint32_t gathered = Isa::Gather(values, mask, stage.digits + stage.staged);
      p += n;
      stage.staged += gathered;
      wanted -= gathered;
      stage.PackWhenFull();
    }
    return true;
  }

  bool Finish(HexCursor* cursor, uint32_t count) {
    stage.Pack();
    const uint8_t* digits = stage.digits;
    uint8_t* out = stage.out;
    uint32_t written = stage.written;
    uint32_t k = Packing::PackRest(digits, stage.staged, out + written);
    written += k / 2;
    for (; k + 1 < stage.staged; k += 2)
      out[Packing::Place(written++)] = static_cast<uint8_t>(digits[k] << 4 | digits[k + 1]);
    if (k < stage.staged && !CompleteHexByte(cursor, digits[k], out + Packing::Place(written++)))
      return false;
    return Packing::Finish(cursor, out, written, count);
  }

  const uint8_t* p;
  const uint8_t* const end;
  uint64_t wanted;  // digits not yet staged
  Stage<Isa, Packing> stage;
  LinePattern<Isa> line;
};

template <class Isa>
bool DecodeVector(HexCursor* cursor, uint8_t* out, uint32_t count) {
  return Decoder<Isa, PlainPacking<Isa>>(*cursor, out, count).Run(cursor, count);
}

template <class Isa>
bool DecodeReversedVector(HexCursor* cursor, uint8_t* out, uint32_t count) {
  return Decoder<Isa, ReversedPacking>(*cursor, out, 3 * count).Run(cursor, 3 * count);
}

template <class Isa>
uint32_t DigitMask(typename Isa::Vec bytes) {
  uint32_t mask;
  Isa::Values(bytes, &mask);
  return mask;
}

template <class Isa>
uint32_t TextByteMask(typename Isa::Vec bytes) {
  return ~Isa::LineEndMask(bytes) & AllBits<Isa>();
}

// Counts whole blocks while a block is wanted, as decoding takes them; the
// scalar form takes the last bytes.
template <class Isa, uint32_t (*Mask)(typename Isa::Vec), uint64_t (*Finish)(HexCursor*, uint64_t)>
uint64_t CountBlocks(HexCursor* cursor, uint64_t limit) {
  const uint8_t* p = cursor->pos;
  const uint8_t* end = cursor->end;
  uint64_t counted = 0;
  for (; limit - counted >= Isa::kBlock && end - p >= static_cast<ptrdiff_t>(Isa::kBlock);
       p += Isa::kBlock)
    counted += Isa::Count(Mask(Isa::Load(p)));
  cursor->pos = p;
  return counted + Finish(cursor, limit - counted);
}

template <class Isa>
uint64_t CountDigitsVector(HexCursor* cursor, uint64_t limit) {
  return CountBlocks<Isa, DigitMask<Isa>, CountDigitsScalar>(cursor, limit);
}

template <class Isa>
uint64_t CountTextBytesVector(HexCursor* cursor, uint64_t limit) {
  return CountBlocks<Isa, TextByteMask<Isa>, CountTextBytesScalar>(cursor, limit);
}

// Four blocks a step: a byte search at the speed of memory.
template <class Isa>
const uint8_t* FindEitherByteVector(const uint8_t* from, const uint8_t* end, uint8_t a, uint8_t b) {
  constexpr ptrdiff_t kStep = 4 * Isa::kBlock;
  for (; end - from >= kStep; from += kStep)
    if (Isa::AnyEqual(from, a, b)) break;
  for (; from < end; ++from)
    if (*from == a || *from == b) return from;
  return nullptr;
}

// Byte k of plane goes to out[4k + component]: 16 bytes of the plane spread
// over 64 bytes of the output, the other components' bytes kept.
inline void InterleavePlane16(const uint8_t* plane, uint32_t count, uint32_t component,
                              uint8_t* out) {
  alignas(16) uint8_t spread[4][16];
  alignas(16) uint8_t keep[16];
  for (int i = 0; i < 16; ++i) keep[i] = i % 4 == int(component) ? 0 : 0xFF;
  for (int part = 0; part < 4; ++part)
    for (int i = 0; i < 16; ++i)
      spread[part][i] = i % 4 == int(component) ? static_cast<uint8_t>(4 * part + i / 4) : 0x80;
  const __m128i kept = Load16(keep);
  const __m128i control[4] = {Load16(spread[0]), Load16(spread[1]), Load16(spread[2]),
                              Load16(spread[3])};
  uint32_t k = 0;
  for (; count - k >= 16; k += 16) {
    const __m128i bytes = Load16(plane + k);
    for (int part = 0; part < 4; ++part) {
      uint8_t* to = out + 4 * k + 16 * part;
      Store16(to, _mm_or_si128(_mm_and_si128(Load16(to), kept),
                               _mm_shuffle_epi8(bytes, control[part])));
    }
  }
  for (; k < count; ++k) out[4 * k + component] = plane[k];
}

template <class Isa>
constexpr HexKernels VectorKernels() {
  return {DecodeVector<Isa>,         DecodeReversedVector<Isa>, CountDigitsVector<Isa>,
          CountTextBytesVector<Isa>, FindEitherByteVector<Isa>, InterleavePlane16};
}

}  // namespace
