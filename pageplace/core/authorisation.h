// SPDX-License-Identifier: GPL-2.0-or-later
// How the filter opens a protected document: the password that last
// authorised one in the password dialog, and the callback of the info and
// import commands, which tries that password and never asks the user.
//
// The password is a secret: it lives only in this module's buffer, and its
// bytes are wiped whenever it is replaced or forgotten.
#pragma once

#include <stddef.h>

#include "placedpdf/types.h"

// The permission the filter asks of a document.
constexpr int32_t kPlacePermission = 21;

// Longest password kept, in bytes. A document's security handler reads no
// more of a password: revisions 5 and 6 its first 127 bytes, the older ones
// the first 32 of those. So the first kMaxPasswordLength bytes of a typed
// password open whatever the whole of it opens.
constexpr size_t kMaxPasswordLength = 127;

// The length of the part of text that a security handler reads: at most
// kMaxPasswordLength.
size_t UsedPasswordLength(const char* text);

// Replaces the remembered password with the part of text that a security
// handler reads; null forgets it. The old password is wiped first.
void RememberPassword(const char* text);

// Wipes the remembered password; afterwards it reads as the empty text.
void ForgetPassword();

// The remembered password, the empty text when there is none. The storage
// holds kMaxPasswordLength + 1 bytes, all zero behind the text.
const char* RememberedPassword();

// Authorises document with the remembered password.
PdfBool PLACEDPDF_PROC SilentAuthProc(PdfDocument document);
