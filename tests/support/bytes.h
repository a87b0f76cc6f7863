// A file's or a block's bytes.
#pragma once

#include <stdint.h>

#include <vector>

using Bytes = std::vector<uint8_t>;
