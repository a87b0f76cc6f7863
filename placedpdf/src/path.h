// SPDX-License-Identifier: GPL-2.0-or-later
// Path handles: a copy of the platform's file name.
#pragma once

#include "registry.h"

struct PdfPathRec {
  char* text;
};

Registry<PdfPathRec>& Paths();
