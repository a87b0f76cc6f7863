// SPDX-License-Identifier: GPL-2.0-or-later
// Extension modules: a shared library registers itself with the class
// library, whose resource search then finds the library's dialog templates
// and strings.
//
// In the library's DllMain:
//   attach: AfxInitExtensionModule(module, instance), then
//           new CDynLinkLibrary(module), which the class library owns;
//   detach: AfxTermExtensionModule(module), which deletes it again.
#pragma once

#include "afxwin.h"

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
  HMODULE hResource;
};

// FALSE for a null module.
AFX_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Ends the registration: the module's CDynLinkLibrary objects are deleted.
AFX_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

class AFX_API CDynLinkLibrary {
 public:
  // Joins the end of the resource search; a system library is searched after
  // every other one.
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
  virtual ~CDynLinkLibrary();
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
};
