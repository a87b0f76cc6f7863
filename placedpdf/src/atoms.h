// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "placedpdf/types.h"

// The atom of text, made on first use; PdfNullAtom when the table is full or
// there is no memory.
PdfAtom InternAtom(const char* text);
