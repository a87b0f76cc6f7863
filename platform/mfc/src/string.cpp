// SPDX-License-Identifier: GPL-2.0-or-later
#include <string.h>

#include "afx_internal.h"
#include "afxstr.h"

// Keeps text in which a null pointer counts as empty. A caller that writes through GetBuffer must
// call ReleaseBuffer afterwards, which sets the length again.
CString::CString(LPCTSTR text) : text_(text ? text : "") {}

CString& CString::operator=(LPCTSTR text) {
  text_ = text ? text : "";
  return *this;
}

CString& CString::operator+=(const CString& text) {
  text_ += text.text_;
  return *this;
}

// A string table entry holds at most 65535 characters.
BOOL CString::LoadString(UINT id) {
  std::vector<char> buffer(256);
  for (HMODULE module : AfxResourceModules()) {
    int length;
    // A result of size - 1 may be a cut-off text, so the load repeats with twice the room: 255
    // characters in 256 bytes take a second try with 512.
    while ((length = ::LoadStringA(module, id, buffer.data(), (int)buffer.size())) ==
               (int)buffer.size() - 1 &&
           buffer.size() <= 65536)
      buffer.resize(buffer.size() * 2);
    if (length > 0) {
      text_.assign(buffer.data(), (size_t)length);
      return TRUE;
    }
  }
  return FALSE;
}

LPTSTR CString::GetBuffer(int minLength) {
  if (minLength > 0 && (size_t)minLength > text_.size()) text_.resize((size_t)minLength);
  return &text_[0];
}

void CString::ReleaseBuffer(int newLength) {
  // The text ends at the first zero written; newLength can only shorten it further.
  size_t length = strnlen(text_.c_str(), text_.size());
  if (newLength >= 0 && (size_t)newLength < length) length = (size_t)newLength;
  text_.resize(length);
}
