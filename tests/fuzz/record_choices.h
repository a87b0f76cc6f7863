// SPDX-License-Identifier: GPL-2.0-or-later
// What a fuzz input chooses for the fields a host fills in, one byte each:
// request flags, frame coordinates near zero and at the ends of their range,
// and a host service that fails.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "fuzz_bytes.h"
#include "host/host.h"
#include "win32_types.h"

// Bits 0 to 4 of the byte set FlagPreview, FlagScaleToFrame, FlagBit7,
// FlagNoDialog and FlagBit5; bits 5 to 7 set flags no filter reads.
uint32_t ChooseFlags(uint8_t bits);

// Four bytes: left, top, right, bottom, each an index into a table of
// coordinates whose entry 0 is 0.
RECT ChooseFrame(FuzzBytes& input);

// One byte: index 0 fails nothing; index k fails services[k - 1], at the
// call the byte's high bits name (0 fails every call).
void ArmHostFault(Host& host, uint8_t choice, const char* const* services, size_t count);
// What one byte fails: values of its low four bits beyond the services
// refuse the first, second, ... row call, up to refusableRowsCalls; any other
// value is a choice for ArmHostFault.
struct FaultChoice {
  uint8_t hostFault = 0;
  int refusedRowsCall = 0;
};
FaultChoice ChooseFault(uint8_t byte, size_t serviceCount, int refusableRowsCalls);
// The service that choice fails, or null.
const char* FailedService(uint8_t choice, const char* const* services, size_t count);
