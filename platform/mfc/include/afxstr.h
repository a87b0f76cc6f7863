// SPDX-License-Identifier: GPL-2.0-or-later
// CString: a text of narrow characters that owns its bytes.
#pragma once

#include <string>

#include "afxdef.h"

class AFX_API CString {
 public:
  CString() = default;
  CString(LPCTSTR text);  // null gives the empty text
  CString(const CString&) = default;
  CString(CString&&) = default;
  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) = default;
  CString& operator=(LPCTSTR text);
  CString& operator+=(const CString& text);

  operator LPCTSTR() const { return text_.c_str(); }
  int GetLength() const { return (int)text_.size(); }
  BOOL IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }

  // Loads string id from the first module in the resource search (see
  // AfxFindResourceHandle) that has it. FALSE, and the text unchanged, when
  // none has it or it is empty.
  BOOL LoadString(UINT id);

  // A buffer of at least minLength characters and a terminating zero, holding
  // the text; ReleaseBuffer takes back what was written into it, up to the
  // first zero or newLength characters.
  LPTSTR GetBuffer(int minLength);
  void ReleaseBuffer(int newLength = -1);

  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CString& a, LPCTSTR b) { return a.text_ == (b ? b : ""); }

 private:
  std::string text_;
};
