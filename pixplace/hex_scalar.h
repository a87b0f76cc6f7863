// SPDX-License-Identifier: GPL-2.0-or-later
// The scalar forms of the bulk hex operations of hex_decoder.h. The vector
// kernels hand the last few characters of every call to them.
#pragma once

#include <stdint.h>

#include "hex_decoder.h"

// The next hex digit, skipping every other byte; false at the end.
bool NextHexDigit(HexCursor* cursor, uint8_t* value);
// Stores high in the high four bits of out, then adds the next digit.
bool CompleteHexByte(HexCursor* cursor, uint8_t high, uint8_t* out);

// Where byte b of groups of three stored last byte first goes.
uint32_t ReversedIndex(uint32_t b);

bool DecodeHexScalar(HexCursor* cursor, uint8_t* out, uint32_t count);
// Bytes first up to byteCount of groups of three stored last byte first.
bool DecodeHexReversedScalar(HexCursor* cursor, uint8_t* out, uint32_t first, uint32_t byteCount);
uint64_t CountDigitsScalar(HexCursor* cursor, uint64_t limit);
uint64_t CountTextBytesScalar(HexCursor* cursor, uint64_t limit);
