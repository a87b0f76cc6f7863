// SPDX-License-Identifier: GPL-2.0-or-later
#include "record_choices.h"

#include <limits.h>

#include "filter_api/filter_record.h"

namespace {

// The entry order matters, because pixplace_seeds.cpp names entries by index: its kNine is 6 and
// its kSixteen is 7. Moving an entry would give those seeds other frames.
const int32_t kCoordinates[] = {0,   1,  2,  3,    4,     7,     9,       16,
                                100, -1, -5, 1000, 32767, 65536, INT_MAX, INT_MIN};
constexpr size_t kCoordinateCount = sizeof kCoordinates / sizeof kCoordinates[0];

const uint32_t kFlagOfBit[8] = {
    FlagPreview, FlagScaleToFrame, FlagBit7, FlagNoDialog, FlagBit5, 0x1, 0x100, 0x80000000};

// Index 0 means no service. With nine services the divisor is 10, so low bits of 13 wrap to index
// 3.
size_t ServiceIndex(uint8_t choice, size_t count) { return (choice & 0x0F) % (count + 1); }

}  // namespace

uint32_t ChooseFlags(uint8_t bits) {
  uint32_t flags = 0;
  for (int bit = 0; bit < 8; ++bit)
    if (bits & (1 << bit)) flags |= kFlagOfBit[bit];
  return flags;
}

RECT ChooseFrame(FuzzBytes& input) {
  RECT frame;
  frame.left = kCoordinates[input.Choose(kCoordinateCount)];
  frame.top = kCoordinates[input.Choose(kCoordinateCount)];
  frame.right = kCoordinates[input.Choose(kCoordinateCount)];
  frame.bottom = kCoordinates[input.Choose(kCoordinateCount)];
  return frame;
}

FaultChoice ChooseFault(uint8_t byte, size_t serviceCount, int refusableRowsCalls) {
  size_t what = byte & 0x0F;
  FaultChoice choice;
  // With nine services and three refusable calls, low bits 10 to 12 refuse row call 1 to 3 and the
  // high bits are dropped. Values 13 to 15 stay service choices.
  if (what > serviceCount && what <= serviceCount + size_t(refusableRowsCalls))
    choice.refusedRowsCall = int(what - serviceCount);
  else
    choice.hostFault = byte;
  return choice;
}

const char* FailedService(uint8_t choice, const char* const* services, size_t count) {
  size_t index = ServiceIndex(choice, count);
  return index == 0 ? nullptr : services[index - 1];
}

void ArmHostFault(Host& host, uint8_t choice, const char* const* services, size_t count) {
  const char* service = FailedService(choice, services, count);
  // A byte of 0x21 fails the second call of the first service, while 0x41 gives 4 % 4 = 0.
  if (service) host.Failures().Fail(service, (choice >> 4) % 4);
}
