// SPDX-License-Identifier: GPL-2.0-or-later
// The allocator pair a client hands to the drawing calls.
#pragma once

#include <stddef.h>

#include "placedpdf/types.h"

// The client's pair, or the library's own for a null one. False when the
// client's pair lacks a procedure.
bool ChooseMemory(const PdfMemoryProcs* given, PdfMemoryProcs* chosen);
