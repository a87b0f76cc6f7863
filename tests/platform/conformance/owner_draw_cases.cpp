// SPDX-License-Identifier: GPL-2.0-or-later
// The records an owner-drawn list sends its owner: what a paint draws, what
// a selection change draws, and what deleting the items reports, in order.
#include "owner_window.h"

namespace {

void ReportLog(const char* step) {
  std::vector<std::string>& log = OwnerLog();
  Report(Text("owner-draw %s records", step), Text("%u", (unsigned)log.size()));
  for (size_t i = 0; i < log.size(); ++i)
    Report(Text("owner-draw %s record %u", step, (unsigned)i), log[i]);
  log.clear();
}

}  // namespace

void OwnerDrawCases() {
  HWND owner = CreateOwnerWindow(400, 200);
  HWND list = CreatePageList(owner, 302, 119);
  Send(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(50, 0));
  Send(list, LB_SETCOLUMNWIDTH, 60, 0);
  Send(list, LB_ADDSTRING, 0, 0xA0);
  Send(list, LB_ADDSTRING, 0, 0);
  Send(list, LB_ADDSTRING, 0, 0xA2);
  ShowWindow(owner, SW_SHOW);
  OwnerLog().clear();
  UpdateWindow(owner);
  ReportLog("paint");
  Send(list, LB_SETCURSEL, 1, 0);
  ReportLog("select 1");
  Send(list, LB_SETCURSEL, 2, 0);
  ReportLog("select 2");
  DestroyWindow(list);
  ReportLog("destroy");
  DestroyWindow(owner);
}
