// SPDX-License-Identifier: GPL-2.0-or-later
#include "library_test.h"

// Path and document are made in one frame, so a raise leaves document null and its code in error.
// The path is released in a second frame either way.
Opened OpenFile(const std::string& file, PdfAuthProc authorise) {
  Opened opened;
  PdfPath path = nullptr;
  const char* name = file.c_str();
  opened.error = InFrame([&] {
    path = ASPathFromPlatformPath(name);
    opened.document = PDDocOpen(path, nullptr, authorise, 1);
  });
  EXPECT_EQ(InFrame([&] { ASFileSysReleasePathName(nullptr, path); }), 0);
  return opened;
}

void CloseFile(Opened& opened) {
  EXPECT_EQ(InFrame([&] { PDDocClose(opened.document); }), 0);
  opened.document = nullptr;
}
