// The password that last authorised a document in the password dialog. It is
// a secret: it lives only in this buffer, and its bytes are wiped whenever it
// is replaced or forgotten.
#pragma once

#include <stddef.h>

// Longest password kept, in bytes; PDF passwords are at most 127 bytes.
constexpr size_t kMaxPasswordLength = 127;

// Replaces the remembered password with text. A text longer than
// kMaxPasswordLength is refused: the old password is wiped all the same and
// the call returns false.
bool RememberPassword(const char* text);

// Wipes the remembered password; afterwards it reads as the empty text.
void ForgetPassword();

// The remembered password, the empty text when there is none. The storage
// holds kMaxPasswordLength + 1 bytes, all zero behind the text.
const char* RememberedPassword();
