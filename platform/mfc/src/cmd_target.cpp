// SPDX-License-Identifier: GPL-2.0-or-later
#include "afxwin.h"

// Ends the chain of message maps: the list holds only the terminator, and the null base function
// stops the search.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {
      {.nMessage = 0, .nCode = 0, .nID = 0, .nLastID = 0, .nSig = AfxSig_end, .pfn = {}}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }
