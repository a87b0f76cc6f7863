// SPDX-License-Identifier: GPL-2.0-or-later
// A filter DLL loaded as a Windows host loads a plug-in: LoadLibraryA by
// full path, then GetProcAddress of FilterEntry.
#include "host/filter_library.h"

#include "host/system_message.h"
#include "platform_win32.h"

namespace {

// A relative name would make the loader search the system's folders and
// the PATH; a filter is always taken from the path given, so a path whose
// full form cannot be had within MAX_PATH is not loaded at all.
bool FullPath(const std::string& path, std::string* full, std::string* error) {
  char text[MAX_PATH];
  DWORD length = GetFullPathNameA(path.c_str(), sizeof text, text, nullptr);
  if (length == 0) {
    DWORD code = GetLastError();
    *error = path + ": cannot load (error " + std::to_string(code) +
             "): no full path: " + SystemMessage(code);
    return false;
  }
  if (length >= sizeof text) {
    *error = path + ": cannot load: the full path is longer than " + std::to_string(MAX_PATH - 1) +
             " characters";
    return false;
  }
  full->assign(text, length);
  return true;
}

}  // namespace

FilterLibrary::~FilterLibrary() { Close(); }

bool FilterLibrary::Open(const std::string& path) {
  Close();
  path_ = path;
  std::string full;
  if (!FullPath(path, &full, &error_)) return false;
  HMODULE module = LoadLibraryA(full.c_str());
  if (!module) {
    DWORD code = GetLastError();
    error_ = path + ": cannot load (error " + std::to_string(code) + "): " + SystemMessage(code);
    return false;
  }
  handle_ = module;
  entry_ = reinterpret_cast<FilterEntryProc>(
      reinterpret_cast<void*>(GetProcAddress(module, "FilterEntry")));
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
  if (handle_) FreeLibrary(static_cast<HMODULE>(handle_));
  handle_ = nullptr;
}

int FilterLibrary::Call(uint32_t command, FilterRecord* record) const {
  return entry_ ? entry_(command, record) : 0;
}
