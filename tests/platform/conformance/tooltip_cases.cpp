// SPDX-License-Identifier: GPL-2.0-or-later
// The page list's tooltip control: tools added with their rectangles, texts
// updated per tool, null texts, unknown tools, and the sizes of the tool
// record the control accepts.
#include <string.h>

#include "owner_window.h"

namespace {

// Takes one tooltip control through adding, updating and deleting tools, and reports the counts
// and texts it gives back. Tool builds the record for each of these messages; the list window and
// the id in it together identify a tool. The cases build on each other: AddCases adds tools 1 to
// 3, and UpdateCases changes 2 and 3, tries the unknown 99 and deletes 1 last.
TOOLINFOA Tool(HWND list, UINT id, char* text, UINT size) {
  TOOLINFOA tool;
  memset(&tool, 0, sizeof tool);
  tool.cbSize = size;
  tool.hwnd = list;
  tool.uId = id;
  // Each tool covers one 60-pixel column: id 2 spans x 60 to 120.
  SetRect(&tool.rect, 60 * (int)(id - 1), 0, 60 * (int)id, 100);
  tool.lpszText = text;
  return tool;
}

std::string ToolText(HWND tip, HWND list, UINT id) {
  // Starts empty, so the result is an empty string if the control writes nothing.
  char text[96] = "";
  TOOLINFOA tool = Tool(list, id, text, TTTOOLINFOA_V1_SIZE);
  Send(tip, TTM_GETTEXTA, sizeof text, (LPARAM)&tool);
  // The pointer is read back from the record, not taken from the local buffer, because the control
  // may have set it to null.
  return tool.lpszText ? QuotedBytes(tool.lpszText, strnlen(tool.lpszText, 40)) : "(null)";
}

std::string Count(HWND tip) { return ResultText(Send(tip, TTM_GETTOOLCOUNT, 0, 0)); }

void AddCases(HWND tip, HWND list) {
  Report("tooltip count at start", Count(tip));
  char error[] = "error";
  for (UINT id = 1; id <= 3; ++id) {
    TOOLINFOA tool = Tool(list, id, error, TTTOOLINFOA_V1_SIZE);
    Report(Text("tooltip TTM_ADDTOOLA %u", id),
           ResultText(Send(tip, TTM_ADDTOOLA, 0, (LPARAM)&tool)));
  }
  Report("tooltip count after 3", Count(tip));
  Report("tooltip text of 2", ToolText(tip, list, 2));
}

void UpdateCases(HWND tip, HWND list) {
  char page[] = "Page 3";
  TOOLINFOA tool = Tool(list, 2, page, TTTOOLINFOA_V1_SIZE);
  Send(tip, TTM_UPDATETIPTEXTA, 0, (LPARAM)&tool);
  Report("tooltip updated text of 2", ToolText(tip, list, 2));
  Report("tooltip text of 1 unchanged", ToolText(tip, list, 1));
  tool = Tool(list, 3, nullptr, TTTOOLINFOA_V1_SIZE);
  Send(tip, TTM_UPDATETIPTEXTA, 0, (LPARAM)&tool);
  Report("tooltip null text of 3", ToolText(tip, list, 3));
  tool = Tool(list, 99, page, TTTOOLINFOA_V1_SIZE);
  Send(tip, TTM_UPDATETIPTEXTA, 0, (LPARAM)&tool);
  Report("tooltip update of an unknown tool", "count " + Count(tip));
  Report("tooltip text of an unknown tool", ToolText(tip, list, 99));
  // The window and id are enough to find the tool to delete, so the text stays null.
  tool = Tool(list, 1, nullptr, TTTOOLINFOA_V1_SIZE);
  Send(tip, TTM_DELTOOLA, 0, (LPARAM)&tool);
  Report("tooltip TTM_DELTOOLA 1", "count " + Count(tip));
}

}  // namespace

void ToolTipCases() {
  // Has to come before the tooltip is created, as its window class must be registered by then.
  LoadCommonControls();
  HWND owner = CreateOwnerWindow(400, 200);
  HWND list = CreatePageList(owner, 302, 119);
  HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, 0, 0, 0, 0, list, nullptr,
                             ProgramModule(), nullptr);
  Report("tooltip created", tip ? "yes" : "no");
  AddCases(tip, list);
  UpdateCases(tip, list);
  // The list goes as a child of the owner, and the tooltip as a popup created with the list as its
  // parent, so neither is destroyed by hand.
  DestroyWindow(owner);
  Report("tooltip destroyed with its owner's list", IsWindow(tip) ? "no" : "yes");
}
