// The allocator pair handed to the library's drawing calls.
#pragma once

#include "placedpdf/types.h"

extern const PdfMemoryProcs memoryProcs;
