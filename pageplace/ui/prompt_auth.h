// SPDX-License-Identifier: GPL-2.0-or-later
// The authorisation callback of the options command: it asks the user for
// the password of a protected document.
#pragma once

#include "placedpdf/types.h"

// Runs the password dialog and tries what the user typed, as far as a
// security handler reads it. A password that authorises the document becomes
// the remembered password; Cancel or a password the library refuses answers
// false and leaves the remembered password as it was.
PdfBool PLACEDPDF_PROC PromptAuthProc(PdfDocument document);
