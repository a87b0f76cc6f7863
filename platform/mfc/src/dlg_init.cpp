// SPDX-License-Identifier: GPL-2.0-or-later
// The initial data of a dialog's controls (RT_DLGINIT, with the template's
// name): entries of control id, message, length and data, up to a zero id.
// The messages are list and combo box additions, in their 16-bit or 32-bit
// numbers; the data is the item's text.
#include <string.h>

#include <string>

#include "afx_internal.h"

namespace {

const WORD kListAdd16 = 0x0401;
const WORD kComboAdd16 = 0x0403;

UINT AddMessage(WORD message) {
  switch (message) {
    case kListAdd16:
    case LB_ADDSTRING:
      return LB_ADDSTRING;
    case kComboAdd16:
    case CB_ADDSTRING:
      return CB_ADDSTRING;
  }
  return 0;
}

template <class T>
bool Take(const BYTE* bytes, DWORD size, DWORD* offset, T* value) {
  if (size - *offset < sizeof(T)) return false;
  memcpy(value, bytes + *offset, sizeof(T));
  *offset += sizeof(T);
  return true;
}

}  // namespace

// A damaged entry ends the data; the entries before it count.
void CDialog::ExecuteDlgInit() {
  LPCSTR name = MAKEINTRESOURCEA(m_nIDTemplate);
  HINSTANCE module = AfxFindResourceHandle(name, RT_DLGINIT);
  HRSRC resource = ::FindResourceA(module, name, RT_DLGINIT);
  const BYTE* bytes = (const BYTE*)::LockResource(::LoadResource(module, resource));
  if (!bytes) return;
  DWORD size = ::SizeofResource(module, resource), offset = 0;
  WORD id, message;
  DWORD length;
  while (Take(bytes, size, &offset, &id) && id != 0 && Take(bytes, size, &offset, &message) &&
         Take(bytes, size, &offset, &length) && length <= size - offset) {
    std::string text((const char*)bytes + offset, strnlen((const char*)bytes + offset, length));
    offset += length;
    if (UINT add = AddMessage(message))
      ::SendDlgItemMessageA(m_hWnd, (SHORT)id, add, 0, (LPARAM)text.c_str());
  }
}
