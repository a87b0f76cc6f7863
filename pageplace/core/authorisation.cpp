// SPDX-License-Identifier: GPL-2.0-or-later
#include "authorisation.h"

#include <string.h>

#include "placedpdf/placedpdf.h"
#include "platform_win32.h"

namespace {

// One static buffer holds the password that SilentAuthProc offers the library. At most 127 bytes
// are copied in after a wipe, so the last byte stays zero and ends the text.
char rememberedPassword[kMaxPasswordLength + 1];

}  // namespace

size_t UsedPasswordLength(const char* text) { return strnlen(text, kMaxPasswordLength); }

void RememberPassword(const char* text) {
  ForgetPassword();
  if (text) memcpy(rememberedPassword, text, UsedPasswordLength(text));
}

// explicit_bzero because the compiler may drop a plain memset whose result is not read again.
void ForgetPassword() { explicit_bzero(rememberedPassword, sizeof rememberedPassword); }

const char* RememberedPassword() { return rememberedPassword; }

PdfBool PLACEDPDF_PROC SilentAuthProc(PdfDocument document) {
  return PDDocAuthorize(document, kPlacePermission, RememberedPassword()) != 0 ? 1 : 0;
}
