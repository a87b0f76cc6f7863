// SPDX-License-Identifier: GPL-2.0-or-later
// The class library over each target: strings and message boxes from the
// resource search, rectangles, and the list box and tooltip calls the page
// strip makes.
#include <string.h>

#include "class_cases.h"
#include "pageplace/resource_ids.h"

HMODULE RegisterPageplaceResources(AFX_EXTENSION_MODULE* state) {
  HMODULE module = LoadResourceModule();
  if (!module || !AfxInitExtensionModule(*state, module)) return nullptr;
  // The pointer is not kept: in MFC the constructor links the object into the chain searched for
  // resources, and AfxTermExtensionModule deletes it.
  new CDynLinkLibrary(*state);
  return module;
}

void UnregisterPageplaceResources(AFX_EXTENSION_MODULE* state, HMODULE module) {
  // The module's registration ends before its unloading, as the state still refers to it. The
  // state is terminated even when the module is null, so callers start with a zeroed one.
  AfxTermExtensionModule(*state);
  if (module) UnloadConformanceModule(module);
}

namespace {

void LoadStringCases() {
  const struct {
    const char* name;
    UINT id;
  } cases[] = {
      {"status line", IDS_SELECTED_PAGE},
      {"page tip", IDS_PAGE_TIP},
      {"no permission", IDS_NO_PERMISSION},
      {"missing id", 14129},
      {"id 0", 0},
  };
  for (const auto& c : cases) {
    // The initial text shows whether a failed load clears the string or leaves it as it was.
    CString text("before");
    BOOL loaded = text.LoadString(c.id);
    Report(std::string("CString LoadString ") + c.name,
           BoolText(loaded) + " \"" + QuotedBytes(text, (size_t)text.GetLength()) + "\"");
  }
}

std::string BoxesText() {
  std::string text;
  for (const std::string& box : TakeMessageBoxes()) text += "[" + box + "]";
  // An empty log is spelled out, so a call that showed no box differs from one with an empty text.
  return text.empty() ? "no box" : text;
}

void MessageBoxCases() {
  const struct {
    const char* name;
    UINT type;
  } types[] = {
      {"MB_OK", MB_OK},
      {"MB_OKCANCEL", MB_OKCANCEL},
      {"MB_YESNO", MB_YESNO},
      {"MB_YESNOCANCEL", MB_YESNOCANCEL},
      {"MB_RETRYCANCEL", MB_RETRYCANCEL},
      {"MB_ABORTRETRYIGNORE", MB_ABORTRETRYIGNORE},
      {"MB_OK | MB_ICONERROR", MB_OK | MB_ICONERROR},
  };
  AnswerMessageBoxes(true);
  // Boxes logged earlier are discarded, so that the first report holds only its own.
  TakeMessageBoxes();
  for (const auto& t : types) {
    int answer = AfxMessageBox("Question", t.type);
    Report(std::string("AfxMessageBox text ") + t.name, Text("%d ", answer) + BoxesText());
  }
  int answer = AfxMessageBox(IDS_WRONG_PASSWORD, MB_OK);
  Report("AfxMessageBox string id", Text("%d ", answer) + BoxesText());
  // The same id serves as the missing one in the LoadString cases; here the report tells whether a
  // box appears at all without a text.
  answer = AfxMessageBox(14129, MB_OK);
  Report("AfxMessageBox missing string id", Text("%d ", answer) + BoxesText());
  // Automatic answers are switched off again for whatever runs next.
  AnswerMessageBoxes(false);
}

void CRectCases() {
  // The rectangles are in order, swapped across, swapped down, swapped both ways, a single point,
  // and a flat one with negative edges.
  const RECT cases[] = {
      {1, 2, 3, 4}, {3, 2, 1, 4}, {1, 4, 3, 2}, {3, 4, 1, 2}, {5, 5, 5, 5}, {-2, 0, -7, 0},
  };
  for (const RECT& rect : cases) {
    CRect normal(rect);
    // {3, 2, 1, 4} becomes {1, 2, 3, 4}, 2 wide and 2 high; {-2, 0, -7, 0} becomes 5 wide but
    // stays empty, as its height is 0.
    normal.NormalizeRect();
    CRect plain(rect);
    Report("CRect NormalizeRect " + RectText(rect),
           RectText(normal) + Text(" width %d height %d empty %s, Win32 %s", normal.Width(),
                                   normal.Height(), BoolText(normal.IsRectEmpty()).c_str(),
                                   BoolText(IsRectEmpty(normal)).c_str()));
    // The untouched copy counts as empty whenever right is not beyond left or bottom not beyond
    // top, so {3, 2, 1, 4} is empty here though not once normalized.
    Report("CRect IsRectEmpty " + RectText(rect),
           BoolText(plain.IsRectEmpty()) + ", Win32 " + BoolText(IsRectEmpty(&rect)));
  }
}

// An owner-drawn list whose deleted items are logged with their data.
class CLoggingList : public CListBox {
 public:
  std::string deleted;
  void DeleteItem(LPDELETEITEMSTRUCT item) override {
    // An entry is the index and the data in hexadecimal, so deleting the first page logs "0:11 ".
    deleted += Text("%d:%lX ", (int)item->itemID, (unsigned long)item->itemData);
  }
};

void ListBoxCases(CLoggingList& list) {
  Report("CListBox GetCount empty", Text("%d", list.GetCount()));
  Report("CListBox GetCurSel empty", Text("%d", list.GetCurSel()));
  list.SetItemHeight(0, 100);
  list.SetColumnWidth(60);
  std::string added;
  // Steps of 0x11 up to 0x77 make seven items whose data names their place: item 2 holds 33 in
  // hexadecimal.
  for (DWORD_PTR data = 0x11; data <= 0x77; data += 0x11)
    added += Text("%d ", list.AddString((LPCTSTR)data));
  Report("CListBox AddString of 7 pages", added);
  Report("CListBox GetItemHeight", Text("%d", list.GetItemHeight(0)));
  Report("CListBox GetItemData 2", Text("%lX", (unsigned long)list.GetItemData(2)));
  int answer = list.SetCurSel(6);
  Report("CListBox SetCurSel 6", Text("%d, now %d", answer, list.GetCurSel()));
  // Index 6 is the last of the seven and 7 is one past it; the selection is read back to show what
  // the refused call leaves behind.
  answer = list.SetCurSel(7);
  Report("CListBox SetCurSel 7", Text("%d, now %d", answer, list.GetCurSel()));
  // The list may scroll less far than asked, so the index reached is reported, and the cell below
  // is measured at that index.
  answer = list.SetTopIndex(5);
  Report("CListBox SetTopIndex 5", Text("%d, now %d", answer, list.GetTopIndex()));
  CRect cell;
  answer = list.GetItemRect(list.GetTopIndex(), cell);
  Report("CListBox GetItemRect of the top item", Text("%d ", answer) + RectText(cell));
  CRect client;
  list.GetClientRect(client);
  Report("CListBox GetClientRect", RectText(client));
  answer = list.DeleteString(0);
  Report("CListBox DeleteString 0", Text("%d, deleted ", answer) + list.deleted);
  list.deleted.clear();
  // After the first deletion six items remain, 0 to 5, so index 6 is now out of range and nothing
  // should be logged.
  answer = list.DeleteString(6);
  Report("CListBox DeleteString 6", Text("%d, deleted ", answer) + list.deleted);
  // Clearing the list should log the six items left, 0x22 to 0x77.
  list.ResetContent();
  Report("CListBox ResetContent", Text("count %d, deleted ", list.GetCount()) + list.deleted);
}

std::string TipText(CToolTipCtrl& tip, CWnd& list, UINT id) {
  char text[96] = "";
  TOOLINFOA tool = {};
  // The V1 size leaves out the structure's later fields, so older common controls accept it too.
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.hwnd = list.m_hWnd;
  tool.uId = id;
  tool.lpszText = text;
  tip.SendMessage(TTM_GETTEXTA, sizeof text, (LPARAM)&tool);
  // The pointer is checked again because the control may change it in the structure. At most 40
  // characters are quoted.
  return tool.lpszText ? QuotedBytes(tool.lpszText, strnlen(tool.lpszText, 40)) : "(null)";
}

void ToolTipCases(CWnd& list) {
  CToolTipCtrl tip;
  Report("CToolTipCtrl Create", BoolText(tip.Create(&list, 0)));
  // Each tool gets a cell 60 wide and 100 high, the size set for the list's items; the three lie
  // side by side from 0 to 180.
  CRect cell(0, 0, 60, 100);
  std::string added;
  for (UINT id = 1; id <= 3; ++id) {
    added += BoolText(tip.AddTool(&list, "error", cell, id)) + " ";
    cell.OffsetRect(60, 0);
  }
  Report("CToolTipCtrl AddTool with rectangles", added + Text("count %d", tip.GetToolCount()));
  // Without a rectangle and id the tool stands for the whole window, and becomes the fourth.
  BOOL whole = tip.AddTool(&list, "whole");
  Report("CToolTipCtrl AddTool over the window",
         BoolText(whole) + Text(" count %d", tip.GetToolCount()));
  Report("CToolTipCtrl text after AddTool", TipText(tip, list, 2));
  tip.UpdateTipText("Page 2", &list, 2);
  // Tool 1 is read as well, to show that the update touched only tool 2.
  Report("CToolTipCtrl UpdateTipText", TipText(tip, list, 2) + ", 1 " + TipText(tip, list, 1));
  tip.UpdateTipText(nullptr, &list, 3);
  Report("CToolTipCtrl UpdateTipText null", TipText(tip, list, 3));
  // No tool has the id 9; the count shows whether the update added one.
  tip.UpdateTipText("Page 9", &list, 9);
  Report("CToolTipCtrl UpdateTipText unknown tool",
         Text("count %d ", tip.GetToolCount()) + TipText(tip, list, 9));
  // One tool goes by its id and the other by its window, which should leave tools 2 and 3.
  tip.DelTool(&list, 1);
  tip.DelTool(&list);
  Report("CToolTipCtrl DelTool", Text("count %d", tip.GetToolCount()));
  tip.DestroyWindow();
  Report("CToolTipCtrl DestroyWindow", tip.m_hWnd ? "still attached" : "detached");
}

void ControlCases() {
  CWnd owner;
  // The owner is subclassed before the list exists, because a list box sends its delete-item
  // messages to its parent, and the class library passes them on to CLoggingList.
  owner.SubclassWindow(CreateOwnerWindow(400, 200));
  CLoggingList list;
  Report("CListBox SubclassWindow", BoolText(list.SubclassWindow(CreatePageList(owner, 302, 119))));
  ListBoxCases(list);
  ToolTipCases(list);
  // Destroying the owner takes its child list along, so both objects should have let go of their
  // handles.
  owner.DestroyWindow();
  Report("CWnd objects after their windows are gone",
         std::string(owner.m_hWnd || list.m_hWnd ? "attached" : "detached"));
}

}  // namespace

void ClassLibraryCases() {
  AFX_EXTENSION_MODULE state = {};
  HMODULE module = RegisterPageplaceResources(&state);
  Report("class library resource module", module ? "registered" : "missing");
  LoadStringCases();
  MessageBoxCases();
  UnregisterPageplaceResources(&state, module);
  // This id was also loaded while the module was registered, so a success here would mean that the
  // search still reaches it.
  Report("CString LoadString after the module is gone",
         BoolText(CString().LoadString(IDS_PAGE_TIP)));
  CRectCases();
  // The tooltip window class comes from the common controls, which have to be loaded before
  // ControlCases creates one.
  LoadCommonControls();
  ControlCases();
}
