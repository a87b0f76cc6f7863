// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/filter_library.h"

#include <dlfcn.h>

#include "platform_win32.h"

namespace {

// What the Windows host reports when LoadLibraryA fails because the DLL's
// DllMain refused the attach (ERROR_DLL_INIT_FAILED).
std::string AttachRefused(const std::string& path) {
  return path +
         ": cannot load (error 1114): A dynamic link library (DLL) initialization routine failed.";
}

}  // namespace

FilterLibrary::~FilterLibrary() { Close(); }

bool FilterLibrary::Open(const std::string& path) {
  Close();
  path_ = path;
  // A name without a slash would make the loader search the system's
  // library folders; a filter is always taken from the path given.
  std::string where = path.find('/') == std::string::npos ? "./" + path : path;
  DWORD refusedBefore = Win32RefusedAttaches();
  handle_ = dlopen(where.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* reason = dlerror();
    error_ = reason ? reason : "cannot load " + path;
    return false;
  }
  // As LoadLibraryA fails for a DLL whose DllMain refuses, so does this load.
  if (Win32RefusedAttaches() != refusedBefore) {
    error_ = AttachRefused(path);
    Close();
    return false;
  }
  entry_ = (FilterEntryProc)dlsym(handle_, "FilterEntry");
  if (!entry_) {
    error_ = path + ": no FilterEntry";
    Close();
    return false;
  }
  error_.clear();
  return true;
}

void FilterLibrary::Close() {
  entry_ = nullptr;
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
}

int FilterLibrary::Call(uint32_t command, FilterRecord* record) const {
  return entry_ ? entry_(command, record) : 0;
}
