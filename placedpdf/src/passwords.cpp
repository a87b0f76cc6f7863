// SPDX-License-Identifier: GPL-2.0-or-later
#include "passwords.h"

#include <goo/GooString.h>

#include <new>
#include <string>
#include <string_view>

#include "placedpdf/errors.h"

namespace {

// Revisions 5 and 6 take the first 127 bytes of the UTF-8 password; RC4 and
// AES-128 (revisions 2 to 4) pad or cut it to 32. An unknown revision gets
// the longer bound, which the older rules cut again.
size_t PasswordLimit(int securityRevision) {
  return securityRevision >= 5 || securityRevision <= 0 ? 127 : 32;
}

// False when the text is not UTF-8 of characters up to U+00FF.
bool Latin1FromUtf8(std::string_view utf8, std::string* latin1) {
  latin1->clear();
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      *latin1 += static_cast<char>(c);
      continue;
    }
    if ((c != 0xC2 && c != 0xC3) || i + 1 == utf8.size()) return false;
    const unsigned char next = static_cast<unsigned char>(utf8[++i]);
    if ((next & 0xC0) != 0x80) return false;
    *latin1 += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
  }
  return true;
}

GooString Bounded(std::string_view password, size_t limit) {
  return GooString(std::string(password.substr(0, limit)));
}

}  // namespace

EngineOpen OpenWithPassword(PdfFile* file, const char* typed, int securityRevision) {
  try {
    const std::string_view text = typed ? typed : "";
    const size_t limit = PasswordLimit(securityRevision);
    // A text that has no Latin-1 form is first tried as the empty password.
    std::string latin1;
    if (!Latin1FromUtf8(text, &latin1)) latin1.clear();
    const EngineOpen opened = OpenEngineDocument(file, Bounded(latin1, limit));
    if (opened.error != PdfErrPassword) return opened;
    return OpenEngineDocument(file, Bounded(text, limit));
  } catch (const std::bad_alloc&) {
    return {PdfErrNoMemory, nullptr, 0};
  }
}
