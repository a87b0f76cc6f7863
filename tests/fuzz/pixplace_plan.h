// SPDX-License-Identifier: GPL-2.0-or-later
// What one fuzz input of the EPS filter asks for: the bytes in front of the
// file choose the commands, the flags, the frame, and a failing host service
// or refused row call; the rest is the file.
#pragma once

#include <stdint.h>

#include <vector>

#include "fuzz_bytes.h"
#include "win32_types.h"

// The bytes in front of the file, in this order.
struct PixplaceHeader {
  uint8_t sequence = 0;   // index into the command sequences
  uint8_t flagBits = 0;   // ChooseFlags
  uint8_t frame[4] = {};  // ChooseFrame
  uint8_t fault = 0;      // low bits: what fails; high bits: which call
};

struct PixplacePlan {
  std::vector<uint32_t> commands;  // CmdRelease follows the last of them
  uint32_t flags = 0;
  RECT frame = {};
  uint8_t hostFault = 0;    // for ArmHostFault with kPixplaceServices
  int refusedRowsCall = 0;  // for CallbackLog::Install
  Bytes file;
};

extern const char* const kPixplaceServices[];
extern const size_t kPixplaceServiceCount;

PixplacePlan DecodePixplaceInput(const uint8_t* data, size_t size);
Bytes EncodePixplaceInput(const PixplaceHeader& header, const Bytes& file);
