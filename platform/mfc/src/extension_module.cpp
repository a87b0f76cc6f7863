// SPDX-License-Identifier: GPL-2.0-or-later
// Registered extension libraries and the resource search over them.
#include <algorithm>

#include "afx_internal.h"
#include "afxext.h"

namespace {

// Keeps the list of registered libraries and searches their modules for resources. A
// CDynLinkLibrary adds itself when constructed and removes itself when destroyed, so the list
// holds only living objects. AfxInitExtensionModule has to fill the state first, because the
// constructor copies the handles from it.
std::vector<CDynLinkLibrary*>& Libraries() {
  static std::vector<CDynLinkLibrary*> libraries;
  return libraries;
}

}  // namespace

std::vector<HMODULE> AfxResourceModules() {
  std::vector<HMODULE> modules;
  // Two passes put system libraries last and keep the order of registration within each group:
  // system A, then B and C, gives B, C, A.
  for (bool system : {false, true})
    for (CDynLinkLibrary* library : Libraries())
      if ((library->m_bSystem != 0) == system) modules.push_back(library->m_hResource);
  return modules;
}

HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type) {
  for (HMODULE module : AfxResourceModules())
    if (::FindResourceA(module, name, type)) return module;
  return nullptr;
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  if (!module) return FALSE;
  state.hModule = module;
  state.hResource = module;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL /*all*/) {
  // Works on a copy, because each delete erases the object from the list and would invalidate the
  // iterators of a loop over it.
  std::vector<CDynLinkLibrary*> libraries = Libraries();
  for (CDynLinkLibrary* library : libraries)
    if (library->m_hModule == state.hModule) delete library;
  state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system) {
  Libraries().push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  auto& libraries = Libraries();
  libraries.erase(std::remove(libraries.begin(), libraries.end(), this), libraries.end());
}
