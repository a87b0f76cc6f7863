// SPDX-License-Identifier: GPL-2.0-or-later
// System colours and their brushes. A brush handle of a colour index plus one,
// as class backgrounds give it, stands for that system colour.
#include "gdi_internal.h"
#include "winuser.h"

namespace win32 {

static bool IsSystemColor(int index) { return index >= 0 && index <= COLOR_GRAYTEXT; }

GdiObject* ResolveBrush(HBRUSH brush) {
  uintptr_t value = (uintptr_t)brush;
  if (value >= 1 && value <= COLOR_GRAYTEXT + 1)
    return FindGdiObject(GetSysColorBrush((int)value - 1));
  GdiObject* object = FindGdiObject(brush);
  return object && object->kind == GdiKind::Brush ? object : nullptr;
}

}  // namespace win32

using namespace win32;

DWORD WINAPI GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW:
      return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
      return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
      return RGB(0, 0, 128);
    case COLOR_HIGHLIGHTTEXT:
      return RGB(255, 255, 255);
    case COLOR_BTNFACE:
      return RGB(192, 192, 192);
    case COLOR_GRAYTEXT:
      return RGB(128, 128, 128);
  }
  return 0;
}

HBRUSH WINAPI GetSysColorBrush(int index) {
  static HBRUSH brushes[COLOR_GRAYTEXT + 1] = {};
  if (!IsSystemColor(index)) return nullptr;
  if (!FindGdiObject(brushes[index])) {
    brushes[index] = CreateSolidBrush(GetSysColor(index));
    FindGdiObject(brushes[index])->stock = true;
  }
  return brushes[index];
}
