// The files the PDF target's paths name, made once per process in a folder
// of their own: a small PDF of two pages, the same behind a password, a
// text file and an empty file.
#pragma once

#include <string>

#include "pageplace_plan.h"

class PageplaceFiles {
 public:
  // Aborts when the folder or the document cannot be made.
  PageplaceFiles();
  ~PageplaceFiles();
  PageplaceFiles(const PageplaceFiles&) = delete;
  PageplaceFiles& operator=(const PageplaceFiles&) = delete;

  const std::string& Folder() const { return folder_; }
  std::string Path(const char* name) const { return folder_ + "/" + name; }

 private:
  std::string folder_;
};

// The files of this process.
const PageplaceFiles& TheFiles();

// The text the plan's path is: a name under the files' folder, never one
// that climbs out of it. It may hold zero bytes; the path ends at the first.
std::string PathText(const PageplacePlan& plan, const PageplaceFiles& files);
