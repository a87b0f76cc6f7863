// SPDX-License-Identifier: GPL-2.0-or-later
// Message maps: a table per class of the messages it handles, searched from
// the class of the object up through its bases.
#pragma once

#include "afxdef.h"

// The macros build a static array of entries for each class and a map that links it to the base
// class's map through a function pointer. BEGIN_MESSAGE_MAP opens a function and the array in it,
// the ON_ macros add elements, and END_MESSAGE_MAP adds the terminator and closes both, so they
// must be used in that order. The tag in nSig tells which member of the handler union an entry has
// set, and whoever calls the handler must go by it.
class CCmdTarget;
class CWnd;
class CScrollBar;

enum AfxSig : UINT {
  AfxSig_end = 0,
  AfxSig_vv,    // void ()
  AfxSig_lwl,   // LRESULT (WPARAM, LPARAM)
  AfxSig_vwwW,  // void (UINT code, UINT position, CScrollBar*)
};

// A handler of a derived class is stored as a pointer to a base class member, so it may be called
// only on an object of the class whose map holds it.
union AFX_MSGHANDLER {
  void (CCmdTarget::*vv)();
  LRESULT (CWnd::*lwl)(WPARAM, LPARAM);
  void (CWnd::*vwwW)(UINT, UINT, CScrollBar*);
};

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND entries also match nCode and nID to nLastID
  UINT nCode;
  UINT nID;
  UINT nLastID;
  AfxSig nSig;
  AFX_MSGHANDLER pfn;
};

// The base is reached through a function because each map is a static local of its function and is
// made on first use, whatever the order in which files are initialized.
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Leaves the access at protected, so members declared after it need their own label.
#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

// The virtual function gives the map of the object's real class, the static one that of a named
// class, which END_MESSAGE_MAP needs for the base.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass [[maybe_unused]] = theClass;                                    \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                            \
  {                                                                                  \
    .nMessage = 0, .nCode = 0, .nID = 0, .nLastID = 0, .nSig = AfxSig_end, .pfn = {} \
  }                                                                                  \
  }                                                                                  \
  ;                                                                                  \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries};         \
  return &map;                                                                       \
  }

#define AFX_VV(memberFxn) \
  { .vv = static_cast<void (CCmdTarget::*)()>(&ThisClass::memberFxn) }

#define ON_MESSAGE(message, memberFxn) \
  {.nMessage = (message),              \
   .nCode = 0,                         \
   .nID = 0,                           \
   .nLastID = 0,                       \
   .nSig = AfxSig_lwl,                 \
   .pfn = {.lwl = static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(&ThisClass::memberFxn)}},
#define ON_COMMAND(id, memberFxn) \
  {.nMessage = WM_COMMAND,        \
   .nCode = 0,                    \
   .nID = (UINT)(id),             \
   .nLastID = (UINT)(id),         \
   .nSig = AfxSig_vv,             \
   .pfn = AFX_VV(memberFxn)},
// The WORD cast keeps the 16 bits that WM_COMMAND has for a code: -2 becomes 0xFFFE, not
// 0xFFFFFFFE.
#define ON_CONTROL(code, id, memberFxn) \
  {.nMessage = WM_COMMAND,              \
   .nCode = (UINT)(WORD)(code),         \
   .nID = (UINT)(id),                   \
   .nLastID = (UINT)(id),               \
   .nSig = AfxSig_vv,                   \
   .pfn = AFX_VV(memberFxn)},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_WM_HSCROLL()    \
  {.nMessage = WM_HSCROLL, \
   .nCode = 0,             \
   .nID = 0,               \
   .nLastID = 0,           \
   .nSig = AfxSig_vwwW,    \
   .pfn = {.vwwW = static_cast<void (CWnd::*)(UINT, UINT, CScrollBar*)>(&ThisClass::OnHScroll)}},

#define afx_msg
