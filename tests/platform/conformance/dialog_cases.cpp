// SPDX-License-Identifier: GPL-2.0-or-later
// Dialogs made from the program's templates, read back as the filters' data
// exchange and layout see them: each control's class, style, text and help
// id, its place against the template's dialog units, and the tab order.
#include <string.h>

#include "conformance_ids.h"
#include "owner_window.h"

namespace {

// Creates two modeless dialogs from the program's templates and reports what the window manager
// made of them. Each dialog goes through one path: create, report failure and stop if the handle
// is null, then read the frame, each listed control and the tab order, and destroy the window.
// Expected positions are kept in dialog units and converted by MapDialogRect on the live dialog,
// so the comparison follows whatever font the dialog has. The dialog procedure answers TRUE to
// WM_INITDIALOG alone, which leaves the first focus and other messages to the default handling.
INT_PTR CALLBACK DialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The rectangle holds edges, not a size: {232, 114, 282, 128} is a control at (232, 114) that is
// 50 units wide and 14 high.
struct Control {
  int id;
  RECT units;  // x, y, width and height in the template, as a rectangle
};

// Prints the returned length beside the bytes up to the terminator, so a count that disagrees with
// the text shows. Text beyond 63 characters is cut by the buffer.
std::string WindowText(HWND window) {
  char text[64];
  int length = GetWindowTextA(window, text, sizeof text);
  return Text("%d \"", length) + QuotedBytes(text, strnlen(text, sizeof text)) + "\"";
}

// The buffer starts as an empty string, so a failed call gives an empty name.
std::string ClassName(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Where the control is, in the dialog's client pixels, against where the
// template's units put it: how far each edge is from MapDialogRect's.
std::string Placement(HWND dialog, HWND control, RECT units) {
  // MapDialogRect rewrites the rectangle in place, scaling x by the base width over 4 and y by the
  // base height over 8. With base units of 8 x 16, {7, 25, 337, 103} would become {14, 50, 674,
  // 206}.
  RECT expected = units;
  MapDialogRect(dialog, &expected);
  RECT actual;
  GetWindowRect(control, &actual);
  POINT topLeft = {actual.left, actual.top};
  POINT bottomRight = {actual.right, actual.bottom};
  // GetWindowRect answers in screen coordinates, while the mapped units are relative to the
  // dialog's client area, so both corners are converted before subtracting. A positive difference
  // means the edge is further right or lower than expected.
  ScreenToClient(dialog, &topLeft);
  ScreenToClient(dialog, &bottomRight);
  return Text("edges off by (%ld,%ld,%ld,%ld)", (long)(topLeft.x - expected.left),
              (long)(topLeft.y - expected.top), (long)(bottomRight.x - expected.right),
              (long)(bottomRight.y - expected.bottom));
}

// How much the frame takes from the window: the client area's shortfall.
std::string FrameSize(HWND window) {
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  // A client rectangle starts at (0,0), so its right and bottom are its width and height. A window
  // 100 wide with a one-pixel border on each side has a client width of 98 and reports 2.
  return Text("%ld x %ld", (long)(outer.right - outer.left - client.right),
              (long)(outer.bottom - outer.top - client.bottom));
}

void ControlCases(const char* dialogName, HWND dialog, const Control* controls, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    HWND control = GetDlgItem(dialog, controls[i].id);
    std::string name = Text("dialog %s control %d", dialogName, controls[i].id);
    // A missing control gets one line and the loop goes on, so the controls after it are still
    // reported.
    if (!control) {
      Report(name, "missing");
      continue;
    }
    Report(name + " class", ClassName(control));
    Report(name + " style", Text("%08lX", (unsigned long)GetWindowLongA(control, GWL_STYLE)));
    Report(name + " extended style",
           Text("%08lX", (unsigned long)GetWindowLongA(control, GWL_EXSTYLE)));
    Report(name + " text", WindowText(control));
    Report(name + " help id", Text("%08lX", (unsigned long)GetWindowContextHelpId(control)));
    Report(name + " placement", Placement(dialog, control, controls[i].units));
    Report(name + " frame", FrameSize(control));
  }
}

void DialogFrameCases(const char* dialogName, HWND dialog, RECT units) {
  std::string name = Text("dialog %s", dialogName);
  Report(name + " caption", WindowText(dialog));
  Report(name + " style", Text("%08lX", (unsigned long)GetWindowLongA(dialog, GWL_STYLE)));
  Report(name + " extended style",
         Text("%08lX", (unsigned long)GetWindowLongA(dialog, GWL_EXSTYLE)));
  RECT expected = units;
  MapDialogRect(dialog, &expected);
  RECT client;
  GetClientRect(dialog, &client);
  // Both rectangles must start at (0,0) for this to hold, which is why callers pass units with a
  // zero origin. RECT is four LONGs with no padding, so comparing the bytes compares the edges.
  Report(name + " client size",
         memcmp(&client, &expected, sizeof client) == 0
             ? "as the template says"
             : RectText(client) + " where the template says " + RectText(expected));
  // Four units across and eight down are exactly one base unit each way, so the mapped right and
  // bottom are the base units themselves.
  RECT baseUnits = {0, 0, 4, 8};
  MapDialogRect(dialog, &baseUnits);
  Report(name + " base units", Text("%ld x %ld", (long)baseUnits.right, (long)baseUnits.bottom));
}

// Follows the tab stops from the first control and stops when they wrap round to it: stops A, B, C
// from A give "A B C ". The limit of eight ends the walk if it never returns to the start, as when
// the first control is not itself a tab stop. A null start gives an empty string.
std::string TabOrder(HWND dialog, HWND first) {
  std::string order;
  HWND control = first;
  for (int i = 0; i < 8 && control; ++i) {
    order += Text("%d ", GetDlgCtrlID(control));
    control = GetNextDlgTabItem(dialog, control, FALSE);
    if (control == first) break;
  }
  return order;
}

void ExtendedDialogCases() {
  HWND dialog =
      CreateDialogParamA(ProgramModule(), MAKEINTRESOURCEA(IDD_EXTENDED), nullptr, DialogProc, 0);
  Report("dialog extended created", dialog ? "yes" : "no");
  if (!dialog) return;
  // These units have to agree with the IDD_EXTENDED template; a control moved there needs its
  // rectangle changed here too.
  const Control controls[] = {
      {IDOK, {232, 114, 282, 128}},     {IDC_LIST, {7, 25, 337, 103}},
      {IDC_LABEL, {7, 114, 71, 126}},   {IDC_COMBO, {71, 114, 129, 177}},
      {IDC_STATUS, {7, 105, 337, 113}},
  };
  DialogFrameCases("extended", dialog, RECT{0, 0, 344, 135});
  ControlCases("extended", dialog, controls, sizeof controls / sizeof controls[0]);
  HWND combo = GetDlgItem(dialog, IDC_COMBO);
  // Nothing here adds items, so the count shows what creating the dialog alone put into the combo
  // box.
  Report("dialog extended combo box items", ResultText(Send(combo, CB_GETCOUNT, 0, 0)));
  Report("dialog extended combo box selection", ResultText(Send(combo, CB_GETCURSEL, 0, 0)));
  Report("dialog extended tab order", TabOrder(dialog, GetDlgItem(dialog, IDOK)));
  // CreateDialogParamA makes a modeless dialog, which is ended by DestroyWindow and not by
  // EndDialog.
  DestroyWindow(dialog);
}

void PlainDialogCases() {
  HWND dialog =
      CreateDialogParamA(ProgramModule(), MAKEINTRESOURCEA(IDD_PLAIN), nullptr, DialogProc, 0);
  Report("dialog plain created", dialog ? "yes" : "no");
  if (!dialog) return;
  const Control controls[] = {{IDC_EDIT, {7, 21, 167, 35}}, {IDCANCEL, {172, 24, 222, 38}}};
  DialogFrameCases("plain", dialog, RECT{0, 0, 229, 47});
  ControlCases("plain", dialog, controls, sizeof controls / sizeof controls[0]);
  HWND edit = GetDlgItem(dialog, IDC_EDIT);
  Report("dialog plain edit password character", ResultText(Send(edit, EM_GETPASSWORDCHAR, 0, 0)));
  Report("dialog plain edit limit", ResultText(Send(edit, EM_GETLIMITTEXT, 0, 0)));
  Report("dialog plain tab order", TabOrder(dialog, edit));
  DestroyWindow(dialog);
}

}  // namespace

void DialogCases() {
  ExtendedDialogCases();
  PlainDialogCases();
}
