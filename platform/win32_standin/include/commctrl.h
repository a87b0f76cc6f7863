// SPDX-License-Identifier: GPL-2.0-or-later
// The tooltip control of our Win32 subset. Tools are rectangles of a window
// (or whole windows, TTF_IDISHWND) with a text; the control learns where the
// mouse is from the mouse messages relayed to it (TTM_RELAYEVENT) and shows
// the text of the tool under it. Nothing is drawn: Win32GetVisibleTip tells
// what a user would read. A tool without text (a null text) shows no tip.
// Texts given as LPSTR_TEXTCALLBACK are not asked for and show no tip.
#pragma once

#include "winuser.h"

#define TOOLTIPS_CLASSA "tooltips_class32"

#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02

#define TTF_IDISHWND 0x0001
#define TTF_CENTERTIP 0x0002
#define TTF_SUBCLASS 0x0010

#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_ADDTOOLA (WM_USER + 4)
#define TTM_DELTOOLA (WM_USER + 5)
#define TTM_NEWTOOLRECTA (WM_USER + 6)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTEXTA (WM_USER + 11)
#define TTM_UPDATETIPTEXTA (WM_USER + 12)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_POP (WM_USER + 28)

#define TTN_FIRST (0U - 520U)
#define TTN_GETDISPINFOA (TTN_FIRST - 0)
#define TTN_NEEDTEXTA TTN_GETDISPINFOA
#define TTN_SHOW (TTN_FIRST - 1)
#define TTN_POP (TTN_FIRST - 2)

#ifndef RC_INVOKED

#define LPSTR_TEXTCALLBACKA ((LPSTR)-1L)

// A tool. cbSize is at least TTTOOLINFOA_V1_SIZE (40 bytes, without lParam).
typedef struct tagTOOLINFOA {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  RECT rect;
  HINSTANCE hinst;
  LPSTR lpszText;
  LPARAM lParam;
} TOOLINFOA, *LPTOOLINFOA;
#define TTTOOLINFOA_V1_SIZE 40
#define TTTOOLINFOA_V2_SIZE 44
static_assert(sizeof(TOOLINFOA) == 44, "TOOLINFOA as the 32-bit platform lays it out");

// Registration of the common controls' window classes. The stand-in's are
// registered from the start, so the call only answers TRUE.
typedef struct tagINITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;
#define ICC_BAR_CLASSES 0x00000004
inline BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX*) { return TRUE; }

#define TOOLTIPS_CLASS TOOLTIPS_CLASSA
#define TOOLINFO TOOLINFOA
#define LPTOOLINFO LPTOOLINFOA
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKA
#define TTM_ADDTOOL TTM_ADDTOOLA
#define TTM_DELTOOL TTM_DELTOOLA
#define TTM_NEWTOOLRECT TTM_NEWTOOLRECTA
#define TTM_GETTEXT TTM_GETTEXTA
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTA

#endif  // RC_INVOKED
