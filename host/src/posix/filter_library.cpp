#include "host/filter_library.h"

#include <dlfcn.h>

FilterLibrary::~FilterLibrary() { Close(); }

bool FilterLibrary::Open(const std::string& path) {
  Close();
  path_ = path;
  // A name without a slash would make the loader search the system's
  // library folders; a filter is always taken from the path given.
  std::string where = path.find('/') == std::string::npos ? "./" + path : path;
  handle_ = dlopen(where.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* reason = dlerror();
    error_ = reason ? reason : "cannot load " + path;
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
