// SPDX-License-Identifier: GPL-2.0-or-later
// Tooltip controls. The control keeps its tools and, from the mouse messages
// relayed to it, the tool under the mouse; the tip of that tool shows at once
// (there is no screen to wait on) and goes when the mouse leaves it or a
// button is pressed.
#include <optional>

#include "window_internal.h"

namespace win32 {

namespace {

// Keeps a list of tools and the index of the one whose tip shows; no tip window is drawn here.
// ToolTipProc finds the ToolTipData of its window and passes each message to a small function.
// Relayed mouse moves set the shown index through ToolAt, and button presses, TTM_POP and
// deactivation clear it. ToolTipShownText reads the text through that index, so a text updated
// meanwhile takes effect at once.
struct Tool {
  UINT flags = 0;
  HWND window = nullptr;
  UINT_PTR id = 0;
  RECT rect = {0, 0, 0, 0};
  std::optional<std::string> text;  // none: no tip
};

struct ToolTipData : ControlData {
  std::vector<Tool> tools;
  bool active = true;
  int shown = -1;  // index of the tool whose tip shows
};

ToolTipData* DataOf(HWND toolTip) {
  Window* window = FindWindowObject(toolTip);
  return window ? dynamic_cast<ToolTipData*>(window->control.get()) : nullptr;
}

// Accepts structures from the oldest size upwards and rejects null, so the functions that call it
// need no null test of their own before FindTool.
bool ValidInfo(const TOOLINFOA* info) { return info && info->cbSize >= TTTOOLINFOA_V1_SIZE; }

std::optional<std::string> TextOf(const TOOLINFOA* info) {
  LPSTR text = info->lpszText;
  // A tool without text, or one that wants to be asked for it, is still kept but has no tip.
  if (!text || text == LPSTR_TEXTCALLBACKA) return std::nullopt;
  // A small value in place of a pointer is a string resource id, looked up in the module the
  // caller names.
  if (IS_INTRESOURCE(text)) {
    char buffer[256];
    if (!LoadStringA(info->hinst, (UINT)(uintptr_t)text, buffer, sizeof buffer))
      return std::nullopt;
    return std::string(buffer);
  }
  return std::string(text);
}

// A tool is known by its window and id together; the first match wins.
int FindTool(const ToolTipData* data, const TOOLINFOA* info) {
  for (size_t i = 0; i < data->tools.size(); i++)
    if (data->tools[i].window == info->hwnd && data->tools[i].id == info->uId) return (int)i;
  return -1;
}

LRESULT AddTool(ToolTipData* data, const TOOLINFOA* info) {
  if (!ValidInfo(info)) return FALSE;
  Tool tool;
  tool.flags = info->uFlags;
  tool.window = info->hwnd;
  tool.id = info->uId;
  tool.rect = info->rect;
  // Resolved and copied now, so the caller may free its string afterwards.
  tool.text = TextOf(info);
  data->tools.push_back(tool);
  return TRUE;
}

void DeleteTool(ToolTipData* data, const TOOLINFOA* info) {
  int index = ValidInfo(info) ? FindTool(data, info) : -1;
  if (index < 0) return;
  data->tools.erase(data->tools.begin() + index);
  // Keeps the index on the same tool: with tool 3 shown, deleting tool 1 makes it 2. Deleting the
  // shown tool hides the tip, and -1 then fails the next test.
  if (data->shown == index) data->shown = -1;
  if (data->shown > index) data->shown--;
}

void UpdateText(ToolTipData* data, const TOOLINFOA* info) {
  int index = ValidInfo(info) ? FindTool(data, info) : -1;
  if (index >= 0) data->tools[(size_t)index].text = TextOf(info);
}

void SetRect(ToolTipData* data, const TOOLINFOA* info) {
  int index = ValidInfo(info) ? FindTool(data, info) : -1;
  if (index >= 0) data->tools[(size_t)index].rect = info->rect;
}

// The buffer is the platform's: room for 80 characters.
void GetText(const ToolTipData* data, TOOLINFOA* info) {
  int index = ValidInfo(info) ? FindTool(data, info) : -1;
  // An unknown tool or one without text gives an empty string rather than leaving the buffer
  // unset.
  if (!info || !info->lpszText) return;
  const std::optional<std::string>& text =
      index >= 0 ? data->tools[(size_t)index].text : std::nullopt;
  CopyText(text.value_or(""), info->lpszText, 80);
}

// With TTF_IDISHWND the id is itself a window handle and the whole window counts. Otherwise the
// point must lie in the rectangle, whose right and bottom edges are outside: from 10 to 20, x = 10
// hits and x = 20 misses. Where tools overlap, the one added first wins.
int ToolAt(const ToolTipData* data, HWND window, POINT point) {
  for (size_t i = 0; i < data->tools.size(); i++) {
    const Tool& tool = data->tools[i];
    bool whole = (tool.flags & TTF_IDISHWND) != 0;
    if (whole ? (HWND)tool.id == window
              : tool.window == window && point.x >= tool.rect.left && point.x < tool.rect.right &&
                    point.y >= tool.rect.top && point.y < tool.rect.bottom)
      return (int)i;
  }
  return -1;
}

void Relay(ToolTipData* data, const MSG* msg) {
  if (!msg) return;
  switch (msg->message) {
    case WM_MOUSEMOVE:
      // A move over no tool gives -1, which is how a tip goes away when the mouse leaves.
      data->shown = data->active ? ToolAt(data, msg->hwnd,
                                          {GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)})
                                 : -1;
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      data->shown = -1;
      break;
  }
}

}  // namespace

// False, with *text untouched, when no tip shows or the tool under the mouse has no text.
bool ToolTipShownText(HWND toolTip, std::string* text) {
  ToolTipData* data = DataOf(toolTip);
  if (!data || data->shown < 0) return false;
  const Tool& tool = data->tools[(size_t)data->shown];
  if (!tool.text) return false;
  *text = *tool.text;
  return true;
}

LRESULT CALLBACK ToolTipProc(HWND toolTip, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    FindWindowObject(toolTip)->control = std::make_unique<ToolTipData>();
    return 0;
  }
  ToolTipData* data = DataOf(toolTip);
  if (!data) return DefWindowProcA(toolTip, message, wParam, lParam);
  TOOLINFOA* info = (TOOLINFOA*)lParam;
  switch (message) {
    case TTM_ADDTOOLA:
      return AddTool(data, info);
    case TTM_DELTOOLA:
      DeleteTool(data, info);
      return 0;
    case TTM_UPDATETIPTEXTA:
      UpdateText(data, info);
      return 0;
    case TTM_NEWTOOLRECTA:
      SetRect(data, info);
      return 0;
    case TTM_GETTEXTA:
      GetText(data, info);
      return 0;
    case TTM_GETTOOLCOUNT:
      return (LRESULT)data->tools.size();
    case TTM_RELAYEVENT:
      Relay(data, (const MSG*)lParam);
      return 0;
    case TTM_ACTIVATE:
      data->active = wParam != 0;
      // Activating again shows nothing by itself; the next relayed mouse move does.
      if (!data->active) data->shown = -1;
      return 0;
    case TTM_POP:
      data->shown = -1;
      return 0;
  }
  return DefWindowProcA(toolTip, message, wParam, lParam);
}

}  // namespace win32
