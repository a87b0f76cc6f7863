// SPDX-License-Identifier: GPL-2.0-or-later
// The class library's dialogs over pageplace's templates: the import
// dialog's resolution list from its initial control data, data exchange
// both ways, a failed exchange that keeps the dialog open, and its message
// map: a command, a notification, a message of the map and one left to the
// window's own procedure.
#include "class_cases.h"
#include "pageplace/resource_ids.h"

namespace {

const UINT kMappedMessage = WM_APP + 1;
const UINT kMappedCommand = 40001;
const UINT kUnmappedCommand = 40002;
// An id for which the dialog is meant to have no control, so that exchanging with it fails.
const int kMissingControl = 999;

std::string ItemText(HWND combo, int index) {
  char text[64] = "";
  LRESULT length = ::SendMessageA(combo, CB_GETLBTEXTLEN, (WPARAM)index, 0);
  // CB_GETLBTEXT takes no buffer size, so the length is checked first: up to 63 characters fit
  // beside the terminator. An error (-1) or a longer item leaves the text empty, and the length
  // still shows in the report.
  if (length >= 0 && length < (LRESULT)sizeof text)
    ::SendMessageA(combo, CB_GETLBTEXT, (WPARAM)index, (LPARAM)text);
  return Text("%ld \"%s\"", (long)length, text);
}

// The probe runs its cases from inside OnInitDialog, while its controls exist, and needs no user.
// Handlers append to m_events, which the cases clear and report.
class CImportProbe : public CDialog {
 public:
  CImportProbe() : CDialog(IDD_IMPORT_PDF) {}
  int m_page = 2;
  int m_resolution = 1;
  bool m_failing = false;
  std::string m_events;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    // The list box is attached before its index is exchanged, and the cases then use m_pageList
    // directly.
    DDX_Control(dx, IDC_PAGE_LIST, m_pageList);
    DDX_LBIndex(dx, IDC_PAGE_LIST, m_page);
    // The failing exchange sits between the two indexes on purpose: the page has been exchanged by
    // then, the resolution has not.
    if (m_failing) DDX_CBIndex(dx, kMissingControl, m_resolution);
    DDX_CBIndex(dx, IDC_RESOLUTION, m_resolution);
  }
  BOOL OnInitDialog() override;
  afx_msg void OnSelChange() { m_events += "selchange "; }
  afx_msg void OnResolutionChange() { m_events += "resolution "; }
  afx_msg void OnMappedCommand() { m_events += "command "; }
  afx_msg LRESULT OnMappedMessage(WPARAM wParam, LPARAM lParam) {
    m_events += Text("message %lu %ld ", (unsigned long)wParam, (long)lParam);
    // A distinctive value, so the report shows whether the handler's own answer gets back to the
    // sender.
    return 1234;
  }

  DECLARE_MESSAGE_MAP()

 private:
  CListBox m_pageList;
  void ResolutionCases();
  void ExchangeCases();
  void MessageMapCases();
  void FailedExchangeCases();
};

BEGIN_MESSAGE_MAP(CImportProbe, CDialog)
ON_LBN_SELCHANGE(IDC_PAGE_LIST, OnSelChange)
ON_CBN_SELCHANGE(IDC_RESOLUTION, OnResolutionChange)
ON_COMMAND(kMappedCommand, OnMappedCommand)
ON_MESSAGE(kMappedMessage, OnMappedMessage)
END_MESSAGE_MAP()

void CImportProbe::ResolutionCases() {
  HWND combo = ::GetDlgItem(m_hWnd, IDC_RESOLUTION);
  int count = (int)::SendMessageA(combo, CB_GETCOUNT, 0, 0);
  Report("class dialog resolution items", Text("%d", count));
  // At most eight items are listed; an error count of -1 lists none.
  for (int i = 0; i < count && i < 8; ++i)
    Report(Text("class dialog resolution item %d", i), ItemText(combo, i));
  char shown[32] = "";
  ::GetWindowTextA(combo, shown, sizeof shown);
  Report("class dialog resolution after the exchange",
         Text("%d \"%s\"", (int)::SendMessageA(combo, CB_GETCURSEL, 0, 0), shown));
}

void CImportProbe::ExchangeCases() {
  Report("class dialog page list attached", m_pageList.m_hWnd ? "yes" : "no");
  Report("class dialog page selection without items", Text("%d", m_pageList.GetCurSel()));
  // The numbers 1 to 4 are passed as if they were string pointers. This relies on an owner-drawn
  // list without strings, which keeps the value as item data and never reads through it.
  for (DWORD_PTR data = 1; data <= 4; ++data) m_pageList.AddString((LPCTSTR)data);
  // The exchange during initialization found the list empty; now that it has four items, page
  // index 2 can be selected.
  BOOL shown = UpdateData(FALSE);
  Report("class dialog UpdateData to the controls",
         BoolText(shown) + Text(" page %d", m_pageList.GetCurSel()));
  // Both controls move to index 3, away from the members' values 2 and 1, so a save that did
  // nothing would show.
  m_pageList.SetCurSel(3);
  SendDlgItemMessageA(m_hWnd, IDC_RESOLUTION, CB_SETCURSEL, 3, 0);
  BOOL saved = UpdateData(TRUE);
  Report("class dialog UpdateData from the controls",
         BoolText(saved) + Text(" page %d resolution %d", m_page, m_resolution));
  // With the selections cleared, the save reads the controls' "no selection" answer, -1, into both
  // members.
  m_pageList.SetCurSel(-1);
  SendDlgItemMessageA(m_hWnd, IDC_RESOLUTION, CB_SETCURSEL, (WPARAM)-1, 0);
  saved = UpdateData(TRUE);
  Report("class dialog UpdateData of no selection",
         BoolText(saved) + Text(" page %d resolution %d", m_page, m_resolution));
  // Index 9 is past the four page items; the report reads the controls back rather than the
  // members.
  m_page = 9;
  m_resolution = 9;
  shown = UpdateData(FALSE);
  Report(
      "class dialog UpdateData of indexes beyond the items",
      BoolText(shown) + Text(" page %d resolution %d", m_pageList.GetCurSel(),
                             (int)SendDlgItemMessageA(m_hWnd, IDC_RESOLUTION, CB_GETCURSEL, 0, 0)));
}

void CImportProbe::MessageMapCases() {
  HWND list = m_pageList.m_hWnd;
  m_events.clear();
  // Setting a selection from code sends no LBN_SELCHANGE, so the notification is sent by hand,
  // with the control id in the low word and the code in the high word.
  SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PAGE_LIST, LBN_SELCHANGE), (LPARAM)list);
  // The map has no entry for a double click, so the log should hold "selchange " once.
  SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PAGE_LIST, LBN_DBLCLK), (LPARAM)list);
  Report("class message map notification", m_events + "end");
  m_events.clear();
  SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RESOLUTION, CBN_SELCHANGE),
              (LPARAM)::GetDlgItem(m_hWnd, IDC_RESOLUTION));
  Report("class message map combo box notification", m_events + "end");
  m_events.clear();
  // A zero high word and a null window make this look like a menu command.
  LRESULT answer = SendMessage(WM_COMMAND, kMappedCommand, 0);
  Report("class message map command", m_events + Text("answer %ld", (long)answer));
  m_events.clear();
  answer = SendMessage(WM_COMMAND, kUnmappedCommand, 0);
  Report("class message map command not in the map", m_events + Text("answer %ld", (long)answer));
  m_events.clear();
  // The negative lParam shows whether the sign survives the trip; the full report would be
  // "message 7 -8 answer 1234".
  answer = SendMessage(kMappedMessage, 7, -8);
  Report("class message map message", m_events + Text("answer %ld", (long)answer));
  // No map entry takes this message, so the answer is the length of the dialog's caption.
  Report("class message map message left to the window",
         Text("WM_GETTEXTLENGTH %ld", (long)SendMessage(WM_GETTEXTLENGTH)));
}

// A control the exchange needs is missing: OK keeps the dialog open, and the
// exchanges before the missing control have happened.
void CImportProbe::FailedExchangeCases() {
  m_failing = true;
  m_pageList.SetCurSel(1);
  SendDlgItemMessageA(m_hWnd, IDC_RESOLUTION, CB_SETCURSEL, 2, 0);
  // Neither control can answer -5, so the value marks a member the exchange did not reach: a page
  // of 1 beside a resolution of -5 shows that it stopped between them.
  m_page = m_resolution = -5;
  BOOL saved = UpdateData(TRUE);
  Report("class dialog failed exchange",
         BoolText(saved) + Text(" page %d resolution %d", m_page, m_resolution));
  // CDialog's OK handler saves the data first and ends the dialog only when that succeeds.
  SendMessage(WM_COMMAND, IDOK, 0);
  Report("class dialog OK with a failed exchange",
         m_continueModal ? "dialog stays open" : "dialog ended");
  // Without this reset, the last OK in OnInitDialog would fail too and the dialog would stay open.
  m_failing = false;
}

BOOL CImportProbe::OnInitDialog() {
  // The base class comes first: its initial exchange attaches m_pageList, which the cases need.
  // Their order counts as well, since the failed exchange selects among the items that the
  // exchange cases add.
  CDialog::OnInitDialog();
  ResolutionCases();
  ExchangeCases();
  MessageMapCases();
  FailedExchangeCases();
  // With the exchange working again, this OK ends the dialog, so DoModal returns without anyone
  // pressing a button.
  SendMessage(WM_COMMAND, IDOK, 0);
  Report("class dialog OK", m_continueModal ? "dialog stays open" : "dialog ended");
  return TRUE;
}

class CPasswordProbe : public CDialog {
 public:
  CPasswordProbe() : CDialog(IDD_PASSWORD) {}
  CString m_password = "secret";

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_PASSWORD, m_password); }
  BOOL OnInitDialog() override;
};

std::string TextOf(const CString& text) {
  // The length is printed beside the bytes, so an embedded or missing character shows up in the
  // report.
  return Text("%d \"", text.GetLength()) + QuotedBytes(text, (size_t)text.GetLength()) + "\"";
}

BOOL CPasswordProbe::OnInitDialog() {
  CDialog::OnInitDialog();
  char shown[32] = "";
  // Read straight from the control, this shows whether the initial exchange put "secret" there.
  GetDlgItemTextA(m_hWnd, IDC_PASSWORD, shown, sizeof shown);
  Report("class dialog text to the control", Text("\"%s\"", shown));
  const struct {
    const char* name;
    const char* text;
  } typed[] = {{"plain", "typed"}, {"empty", ""}, {"tab and accent", "with\ttab and \xE9"}};
  for (const auto& t : typed) {
    SetDlgItemTextA(m_hWnd, IDC_PASSWORD, t.text);
    BOOL saved = UpdateData(TRUE);
    Report(std::string("class dialog text from the control, ") + t.name,
           BoolText(saved) + " " + TextOf(m_password));
  }
  std::string longText(300, 'x');
  m_password = longText.c_str();
  UpdateData(FALSE);
  // The member is emptied between the two exchanges, so "same" can only come from text that the
  // control held and gave back.
  m_password = "";
  UpdateData(TRUE);
  Report(
      "class dialog text of 300 characters both ways",
      Text("%d, ", m_password.GetLength()) + (longText == (LPCTSTR)m_password ? "same" : "other"));
  // Ending the dialog directly saves nothing more; DoModal should answer IDCANCEL, which is 2.
  EndDialog(IDCANCEL);
  return TRUE;
}

}  // namespace

void ClassDialogCases() {
  AFX_EXTENSION_MODULE state = {};
  HMODULE module = RegisterPageplaceResources(&state);
  CImportProbe import;
  Report("class dialog DoModal", Text("%d", (int)import.DoModal()));
  CPasswordProbe password;
  Report("class dialog password DoModal", Text("%d", (int)password.DoModal()));
  // Both dialogs above find their templates through the registered module, so it has to stay until
  // they have closed. The last probe then asks for the same template without it.
  UnregisterPageplaceResources(&state, module);
  CImportProbe unregistered;
  Report("class dialog DoModal without the module", Text("%d", (int)unregistered.DoModal()));
}
