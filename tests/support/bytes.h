// SPDX-License-Identifier: GPL-2.0-or-later
// A file's or a block's bytes.
#pragma once

#include <stdint.h>

#include <vector>

using Bytes = std::vector<uint8_t>;
