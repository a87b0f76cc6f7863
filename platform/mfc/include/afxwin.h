// SPDX-License-Identifier: GPL-2.0-or-later
// Our small class library: window objects with message maps, dialogs from
// templates with data exchange, the list box and static controls, rectangles,
// message boxes and the search for resources in registered modules.
//
// A CWnd is attached to a window by subclassing it: the window's procedure
// becomes the library's, which hands each message to the object's map and
// what the map leaves to the window's own procedure. WM_DRAWITEM,
// WM_MEASUREITEM and WM_DELETEITEM that a dialog gets from a control go back
// to the control's object (OnChildNotify), so that an owner-drawn list draws
// itself. An object is detached when its window is destroyed.
#pragma once

#include "afxmsg.h"
#include "afxstr.h"

#define RT_DLGINIT MAKEINTRESOURCEA(240)

class AFX_API CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
  // Swaps the edges where right < left or bottom < top.
  void NormalizeRect();
  void OffsetRect(int dx, int dy);
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};

class AFX_API CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

class CScrollBar;

class AFX_API CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  // A window still attached is destroyed, after the object let go of it.
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;

  // The object attached to the window, else a lasting stand-in object for it
  // that owns nothing; null for null.
  static CWnd* FromHandle(HWND window);
  // The object attached to the window, or null.
  static CWnd* FromHandlePermanent(HWND window);

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }

  BOOL Attach(HWND window);
  HWND Detach();
  // Attaches and routes the window's messages through this object.
  BOOL SubclassWindow(HWND window);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  CWnd* GetDlgItem(int id) const;
  CWnd* GetParent() const;
  int GetDlgCtrlID() const;
  void SetWindowText(LPCTSTR text);
  void GetWindowText(CString& text) const;
  void GetClientRect(LPRECT rect) const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  void Invalidate(BOOL erase = TRUE);
  virtual BOOL DestroyWindow();

  // Called by the message loop for each message to this window or one of its
  // children before it is dispatched; TRUE when it has been handled.
  virtual BOOL PreTranslateMessage(MSG* msg);

  // What the running message loop gets when this object's window is ended.
  int RunModalLoop();
  void EndModalLoop(int result);

  // The window procedure of attached windows.
  static LRESULT CALLBACK WindowProcOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // A message that a control sent to its parent, given back to the control.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // The window's own procedure, for what the map leaves.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The message being handled, to the window's own procedure.
  LRESULT Default();
  virtual void PostNcDestroy() {}

  afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar);

  WNDPROC m_pfnSuper = nullptr;
  bool m_continueModal = false;
  int m_modalResult = -1;

  DECLARE_MESSAGE_MAP()

 private:
  bool m_temporary = false;  // a stand-in of FromHandle
  bool WalkPreTranslateTree(MSG* msg);
  BOOL ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  void Dispatch(const AFX_MSGMAP_ENTRY& entry, WPARAM wParam, LPARAM lParam, LRESULT* result);
  void WindowGone();
};

class AFX_API CScrollBar : public CWnd {};

class AFX_API CStatic : public CWnd {};

class AFX_API CListBox : public CWnd {
 public:
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetTopIndex() const;
  int SetTopIndex(int index);
  int GetItemRect(int index, LPRECT rect) const;
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  int GetItemHeight(int index) const;
  int SetItemHeight(int index, UINT height);
  void SetColumnWidth(int width);
  int AddString(LPCTSTR item);
  int DeleteString(UINT index);
  void ResetContent();

  // An owner-drawn list's items, reached through the owner's messages. The
  // defaults do nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT item);
  virtual void DeleteItem(LPDELETEITEMSTRUCT item);

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  DECLARE_MESSAGE_MAP()
};

class CDialog;

// One exchange between a dialog's members and its controls: towards the
// controls (m_bSaveAndValidate FALSE) or from them. A control that is not
// there fails the exchange, and the calls after a failure do nothing.
class AFX_API CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate);
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  // The control's window, or null (the exchange has failed).
  HWND PrepareCtrl(int id);
  void Fail() { m_failed = true; }
  bool Failed() const { return m_failed; }

 private:
  bool m_failed = false;
};

AFX_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
AFX_API void DDX_LBIndex(CDataExchange* dx, int id, int& index);
AFX_API void DDX_CBIndex(CDataExchange* dx, int id, int& index);
AFX_API void DDX_Text(CDataExchange* dx, int id, CString& value);

class AFX_API CDialog : public CWnd {
 public:
  // The template is looked up in the resource search when the dialog runs.
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);

  // Runs the dialog modally, the parent disabled meanwhile; IDOK, IDCANCEL,
  // what EndDialog was given, or -1 when no dialog could be made.
  virtual INT_PTR DoModal();
  // The template's initial control data (RT_DLGINIT), then the exchange
  // towards the controls; TRUE puts the focus on the first tab stop.
  virtual BOOL OnInitDialog();
  // The exchange from the controls, then EndDialog(IDOK) if it worked.
  virtual void OnOK();
  virtual void OnCancel();
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  virtual void DoDataExchange(CDataExchange* dx);

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;

  DECLARE_MESSAGE_MAP()

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void ExecuteDlgInit();
};

// Message boxes of the library: the text itself, or a string of the resource
// search. 0, and no message box, when the string is not found.
AFX_API int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
AFX_API int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = (UINT)-1);

// The resource search: the modules of the registered extension libraries in
// the order they were registered (system libraries after the others). The
// first that has the resource, else null.
AFX_API HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);
