// SPDX-License-Identifier: GPL-2.0-or-later
// The filter's rounding rules.
#pragma once

#include <stdint.h>

// Half away from zero: add 0.5 to a value greater than 0, subtract 0.5
// otherwise, cut off the fraction. Values beyond 32 bits saturate and a
// value that is no number gives 0.
int32_t RoundToInt32(double value);

// A 64-bit count saturated to 32 bits.
int32_t ClampToInt32(int64_t value);

// Bytes that hold bits bits: the integer part of bits * 0.125 + 0.9999.
uint64_t WholeBytes(int64_t bits);
