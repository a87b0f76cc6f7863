// SPDX-License-Identifier: GPL-2.0-or-later
// Single-line edit controls. A password edit (ES_PASSWORD) shows one mask
// character per character; its text never leaves it but through WM_GETTEXT,
// and its memory is wiped when the text is replaced or the edit goes.
#include <string.h>

#include "window_internal.h"

namespace win32 {

namespace {

// Our limit for the text of an edit, and the platform's default for what a
// user may type.
const size_t kMaxText = 32767;
const size_t kDefaultLimit = 30000;

struct EditData : ControlData {
  std::string text;
  // Either end may be the larger one, so use SelectionStart and SelectionEnd for an ordered range.
  // Both stay within 0 and text.size().
  size_t anchor = 0;  // the selection runs from anchor to caret
  size_t caret = 0;
  size_t limit = kDefaultLimit;
  char mask = 0;

  ~EditData() override { Wipe(); }

  void Wipe() {
    // The bytes are overwritten before clear(), which would set the size to 0 and leave nothing to
    // measure. explicit_bzero is used because a plain memset on memory about to be dropped may be
    // optimised away.
    if (!text.empty()) explicit_bzero(&text[0], text.size());
    text.clear();
  }
  size_t SelectionStart() const { return anchor < caret ? anchor : caret; }
  size_t SelectionEnd() const { return anchor < caret ? caret : anchor; }
};

EditData* DataOf(HWND edit) {
  Window* window = FindWindowObject(edit);
  return window ? dynamic_cast<EditData*>(window->control.get()) : nullptr;
}

void Changed(HWND edit) {
  InvalidateRect(edit, nullptr, TRUE);
  NotifyParent(edit, EN_CHANGE);
}

// Cuts the text at kMaxText but ignores limit, which binds only typing. Null counts as empty. The
// caret goes to the end with no selection, and telling the parent is left to the caller.
void SetText(EditData* data, const char* text) {
  data->Wipe();
  size_t length = text ? strnlen(text, kMaxText) : 0;
  data->text.assign(text ? text : "", length);
  data->anchor = data->caret = length;
}

void Create(HWND edit, const CREATESTRUCTA* create) {
  auto data = std::make_unique<EditData>();
  if (create->style & ES_PASSWORD) {
    data->mask = '*';
    data->text.reserve(kMaxText + 1);  // no reallocation leaves copies behind
  }
  // The name may be a resource ordinal packed into the pointer, which must not be read as a
  // string. No EN_CHANGE is sent for this first text.
  SetText(data.get(),
          create->lpszName && !IS_INTRESOURCE(create->lpszName) ? create->lpszName : "");
  FindWindowObject(edit)->control = std::move(data);
}

void DeleteSelection(EditData* data) {
  size_t start = data->SelectionStart();
  data->text.erase(start, data->SelectionEnd() - start);
  data->anchor = data->caret = start;
}

void TypeChar(HWND edit, EditData* data, char c) {
  if (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) return;
  bool selection = data->anchor != data->caret;
  if (c == '\b') {
    if (!selection && data->caret == 0) return;
    // Backspace without a selection selects the character before the caret, so DeleteSelection
    // serves both cases.
    if (!selection) data->anchor = data->caret - 1;
    DeleteSelection(data);
  } else {
    // Control characters such as Tab, Enter and Escape are ignored and never enter the text.
    if ((unsigned char)c < 0x20 || c == 0x7F) return;
    size_t selected = data->SelectionEnd() - data->SelectionStart();
    // Selected characters will be replaced, so they don't count: with limit 5 and "hello", a
    // character is refused, but with 2 characters selected 3 remain and it fits.
    if (data->text.size() - selected >= data->limit) {
      NotifyParent(edit, EN_MAXTEXT);
      return;
    }
    // With nothing selected this erases nothing; otherwise it leaves the caret where the selection
    // began, which is where the character goes.
    DeleteSelection(data);
    data->text.insert(data->caret, 1, c);
    data->anchor = ++data->caret;
  }
  Changed(edit);
}

// Moves from the caret and drops any selection. Returns false for other keys so that EditProc
// hands them to DefWindowProcA.
bool MoveCaret(EditData* data, WPARAM key) {
  size_t size = data->text.size();
  switch (key) {
    case VK_LEFT:
      data->caret = data->caret > 0 ? data->caret - 1 : 0;
      break;
    case VK_RIGHT:
      data->caret = data->caret < size ? data->caret + 1 : size;
      break;
    case VK_HOME:
      data->caret = 0;
      break;
    case VK_END:
      data->caret = size;
      break;
    default:
      return false;
  }
  data->anchor = data->caret;
  return true;
}

void SetSelection(EditData* data, int start, int end) {
  size_t size = data->text.size();
  // A negative start only removes the selection and leaves the caret in place.
  if (start < 0) {
    data->anchor = data->caret;
    return;
  }
  data->anchor = (size_t)start < size ? (size_t)start : size;
  // A negative end means the end of the text: 0 and -1 on "hello" select all, with anchor 0 and
  // caret 5. Values past the end are cut to the size.
  data->caret = end < 0 || (size_t)end > size ? size : (size_t)end;
}

LRESULT GetSelection(EditData* data, WPARAM startOut, LPARAM endOut) {
  DWORD start = (DWORD)data->SelectionStart(), end = (DWORD)data->SelectionEnd();
  if (startOut) *(DWORD*)startOut = start;
  if (endOut) *(DWORD*)endOut = end;
  // Each half holds 16 bits, which is enough because the text never exceeds kMaxText, 32767.
  return MAKELONG(start, end);
}

void SetLimit(EditData* data, WPARAM limit) {
  // Zero asks for the largest limit. Text already longer than a new limit is kept; only further
  // typing is refused.
  data->limit = limit == 0 || limit > kMaxText ? kMaxText : limit;
}

void SetMask(HWND edit, EditData* data, char mask) {
  data->mask = mask;
  if (mask) data->text.reserve(kMaxText + 1);
  DWORD style = (DWORD)GetWindowLongA(edit, GWL_STYLE);
  // ES_PASSWORD follows the mask, so the style and what is shown agree; a mask of 0 shows the text
  // again.
  SetWindowLongA(edit, GWL_STYLE, (LONG)(mask ? style | ES_PASSWORD : style & ~ES_PASSWORD));
  InvalidateRect(edit, nullptr, TRUE);
}

}  // namespace

// With mask '*', "abc" is given as "***". False means the window has no edit data, and
// Win32GetDisplayedText then falls back to the window text.
bool EditDisplayedText(HWND edit, std::string* text) {
  EditData* data = DataOf(edit);
  if (!data) return false;
  *text = data->mask ? std::string(data->text.size(), data->mask) : data->text;
  return true;
}

LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    Create(edit, (const CREATESTRUCTA*)lParam);
    return 0;
  }
  // Messages that arrive before WM_CREATE find no data and get default handling.
  EditData* data = DataOf(edit);
  if (!data) return DefWindowProcA(edit, message, wParam, lParam);
  switch (message) {
    case WM_SETTEXT:
      SetText(data, (const char*)lParam);
      Changed(edit);
      return TRUE;
    case WM_GETTEXT:
      return CopyText(data->text, (char*)lParam, (int)wParam);
    case WM_GETTEXTLENGTH:
      return (LRESULT)data->text.size();
    case WM_CHAR:
      TypeChar(edit, data, (char)wParam);
      return 0;
    case WM_KEYDOWN:
      if (MoveCaret(data, wParam)) return 0;
      break;
    case WM_LBUTTONDOWN:
      SetFocus(edit);
      return 0;
    case WM_GETDLGCODE:
      // Asks the dialog code to leave characters and arrow keys to the edit, and DLGC_HASSETSEL
      // says that it understands EM_SETSEL.
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS:
      NotifyParent(edit, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParent(edit, EN_KILLFOCUS);
      return 0;
    case EM_SETSEL:
      SetSelection(data, (int)wParam, (int)lParam);
      return 0;
    case EM_GETSEL:
      return GetSelection(data, wParam, lParam);
    case EM_LIMITTEXT:
      SetLimit(data, wParam);
      return 0;
    case EM_GETLIMITTEXT:
      return (LRESULT)data->limit;
    case EM_SETPASSWORDCHAR:
      SetMask(edit, data, (char)wParam);
      return 0;
    case EM_GETPASSWORDCHAR:
      return (BYTE)data->mask;
    case WM_DESTROY:
      // Wipes the text as soon as the window is destroyed, without waiting for the destructor of
      // EditData.
      data->Wipe();
      break;
  }
  return DefWindowProcA(edit, message, wParam, lParam);
}

}  // namespace win32
