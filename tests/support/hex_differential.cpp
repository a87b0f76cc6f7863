// SPDX-License-Identifier: GPL-2.0-or-later
#include "hex_differential.h"

#include <string.h>

#include <memory>

#include "eps_stream.h"
#include "hex_reference.h"

// Runs one hex operation through a reference reader, a set of kernels or the stream, and reduces
// each run to the same kind of outcome: the answer, the output bytes and the distance moved. The
// three ReadBy functions share one shape: copy the input into an exact block, make a guarded
// output block, run the operation, pack the result. Outcomes from different readers can therefore
// be compared whole. The list of operations, their names and the printing serve callers that loop
// over cases and report differences.
const HexOperation kHexOperations[4] = {HexOperation::Decode, HexOperation::DecodeReversed,
                                        HexOperation::SkipDigits, HexOperation::SkipText};

const char* HexOperationName(HexOperation operation) {
  switch (operation) {
    case HexOperation::Decode:
      return "decode";
    case HexOperation::DecodeReversed:
      return "decode reversed";
    case HexOperation::SkipDigits:
      return "skip digits";
    case HexOperation::SkipText:
      return "skip text";
  }
  return "";
}

std::ostream& operator<<(std::ostream& os, const HexOutcome& outcome) {
  os << "ok " << outcome.ok << " moved " << outcome.moved << ", " << outcome.out.size()
     << " bytes out:";
  // Converted to int so that bytes print as numbers; the output stops after 48 of them.
  for (size_t k = 0; k < outcome.out.size() && k < 48; ++k) os << ' ' << int(outcome.out[k]);
  return os;
}

namespace {

constexpr size_t kGuard = 32;

// A heap block of exactly the bytes given.
struct Block {
  explicit Block(const Bytes& bytes) : data(new uint8_t[bytes.size()]), size(bytes.size()) {
    // Empty input skips the copy, as the vector's pointer may then be null.
    if (size) memcpy(data.get(), bytes.data(), size);
  }
  Bytes Contents() const { return Bytes(data.get(), data.get() + size); }
  std::unique_ptr<uint8_t[]> data;
  size_t size;
};

// Bytes written for count units of an operation, and the guard.
Block OutputBlock(HexOperation operation, uint32_t count) {
  // For a count of 5, decoding gets 5 + 32 = 37 bytes, reversed triples 15 + 32 = 47, and the
  // skips the guard alone. Widening before the multiplication keeps large counts from wrapping at
  // 32 bits.
  size_t written = operation == HexOperation::Decode           ? count
                   : operation == HexOperation::DecodeReversed ? 3 * size_t(count)
                                                               : 0;
  // The guard goes into the outcome with the rest, so a write into it makes two outcomes differ.
  return Block(Bytes(written + kGuard, 0xEE));
}

}  // namespace

HexOutcome ReadByReference(const Bytes& data, HexOperation operation, uint32_t count) {
  Block file(data);
  Block out = OutputBlock(operation, count);
  ReferenceHex reference{file.data.get(), file.data.get() + file.size};
  bool ok = true;
  switch (operation) {
    case HexOperation::Decode:
      ok = reference.Read(out.data.get(), count);
      break;
    case HexOperation::DecodeReversed:
      ok = reference.ReadReversed(out.data.get(), count);
      break;
    case HexOperation::SkipDigits:
      ok = reference.Skip(count);
      break;
    case HexOperation::SkipText:
      // Skipping text gives no answer here, so ok stays true and only the distance tells runs
      // apart.
      reference.SkipText(count);
      break;
  }
  // A distance, not a pointer, because each run reads its own copy of the data.
  return {ok, out.Contents(), size_t(reference.pos - file.data.get())};
}

HexOutcome ReadByKernels(const HexKernels& kernels, const Bytes& data, HexOperation operation,
                         uint32_t count) {
  Block file(data);
  Block out = OutputBlock(operation, count);
  HexCursor cursor{file.data.get(), file.data.get() + file.size};
  // Two digits make a byte; in 32 bits a count of 0x80000000 would double to 0.
  const uint64_t digits = 2 * uint64_t{count};
  bool ok = true;
  switch (operation) {
    case HexOperation::Decode:
      ok = kernels.decode(&cursor, out.data.get(), count);
      break;
    case HexOperation::DecodeReversed:
      ok = kernels.decodeReversed(&cursor, out.data.get(), count);
      break;
    case HexOperation::SkipDigits:
      // The kernel returns how many digits it passed, so a smaller number means that the skip fell
      // short.
      ok = kernels.countDigits(&cursor, digits) == digits;
      break;
    case HexOperation::SkipText:
      kernels.countTextBytes(&cursor, count);
      break;
  }
  return {ok, out.Contents(), size_t(cursor.pos - file.data.get())};
}

HexOutcome ReadByStream(const Bytes& data, HexOperation operation, uint32_t count) {
  Block file(data);
  Block out = OutputBlock(operation, count);
  CPEPSStream stream(file.data.get(), uint32_t(file.size), nullptr);
  bool ok = true;
  switch (operation) {
    case HexOperation::Decode:
      ok = stream.ReadHexBytes(out.data.get(), count);
      break;
    case HexOperation::DecodeReversed:
      ok = stream.ReadReversedHexTriples(out.data.get(), count);
      break;
    case HexOperation::SkipDigits:
      ok = stream.SkipHexBytes(count);
      break;
    case HexOperation::SkipText:
      stream.SkipTextBytes(count);
      break;
  }
  // The position is worked out from what is left: 10 bytes with 4 remaining means 6 moved.
  return {ok, out.Contents(), file.size - stream.RemainingBytes()};
}

std::vector<NamedKernels> EveryHexKernel() {
  std::vector<NamedKernels> kernels = {{"scalar", &ScalarHexKernels()}};
  // A null pointer means that the set is not available, so the list holds one to three entries,
  // scalar first.
  if (Ssse3HexKernels()) kernels.push_back({"ssse3", Ssse3HexKernels()});
  if (Avx2HexKernels()) kernels.push_back({"avx2", Avx2HexKernels()});
  return kernels;
}
