// SPDX-License-Identifier: GPL-2.0-or-later
// The host tests' needs of Linux.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "test_files.h"

// Switches TMPDIR for this process, makes the non-regular inputs and asks the loader about a
// library; the first SetTempRoot call copies the old value, because a later setenv may invalidate
// the pointer getenv gave.
void SetTempRoot(const std::string& folder) {
  static const char* saved = getenv("TMPDIR");
  static const std::string savedValue = saved ? saved : "";
  if (!folder.empty())
    setenv("TMPDIR", folder.c_str(), 1);
  else if (saved)
    setenv("TMPDIR", savedValue.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

NonRegularInputs::NonRegularInputs() {
  std::string fifo = folder_.Path("input.eps");
  EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0) << fifo;
  paths_ = {fifo, "/dev/null", folder_.Folder()};
}

// The FIFO goes with the folder.
NonRegularInputs::~NonRegularInputs() = default;

bool LibraryIsLoaded(const std::string& path) {
  // RTLD_NOLOAD never loads the library, but a hit still adds a reference, which dlclose gives
  // back.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}
