// SPDX-License-Identifier: GPL-2.0-or-later
// The files the PDF target's paths name, made once per process in a folder
// of their own: a small PDF of two pages, the same behind a password, a
// text file and an empty file.
#pragma once

#include <string>

#include "pageplace_plan.h"
#include "temp_folder.h"

class PageplaceFiles {
 public:
  // Aborts when the folder or the document cannot be made.
  PageplaceFiles();

  const std::string& Folder() const { return folder_.Folder(); }
  std::string Path(const char* name) const { return folder_.Path(name); }

 private:
  TempFolder folder_;
};

// The files of this process.
const PageplaceFiles& TheFiles();

// The text the plan's path is: a name under the files' folder, never one
// that climbs out of it. It may hold zero bytes; the path ends at the first.
std::string PathText(const PageplacePlan& plan, const PageplaceFiles& files);
