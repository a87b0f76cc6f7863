// SPDX-License-Identifier: GPL-2.0-or-later
#include "pageplace_files.h"

#include <fstream>

#include "fuzz_check.h"
#include "pdf_maker.h"
#include "program_run.h"

namespace {

const char kDocument[] = "document.pdf";
const char kLocked[] = "locked.pdf";
const char kNotPdf[] = "text.pdf";
const char kEmpty[] = "empty.pdf";

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// qpdf is one of the tools the tests use; without it the locked document is
// a missing file.
void Lock(const std::string& in, const std::string& out) {
  RunProgram("qpdf", {"--encrypt", "user", "owner", "256", "--", in, out});
}

// Slashes would let the text name a file outside the folder.
std::string NameText(const Bytes& text) {
  std::string name(text.begin(), text.end());
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

// The document through a path of length characters, padded with slashes;
// the plain path when that is already as long.
std::string PaddedPath(const PageplaceFiles& files, size_t length) {
  std::string plain = files.Path(kDocument);
  if (length <= plain.size()) return plain;
  return files.Folder() + std::string(length - plain.size() + 1, '/') + kDocument;
}

}  // namespace

PageplaceFiles::PageplaceFiles() {
  PdfOptions options;
  options.pages = {{72, 72}, {100, 50}};
  std::string error;
  FUZZ_CHECK(WriteTestPdf(Path(kDocument), options, &error), "the document cannot be written");
  Lock(Path(kDocument), Path(kLocked));
  WriteText(Path(kNotPdf), "This is no PDF.\n");
  WriteText(Path(kEmpty), "");
}

const PageplaceFiles& TheFiles() {
  static PageplaceFiles files;
  return files;
}

std::string PathText(const PageplacePlan& plan, const PageplaceFiles& files) {
  switch (plan.pathKind) {
    case PathKind::Document:
      return files.Path(kDocument);
    case PathKind::LongDocument:
      return PaddedPath(files, plan.pathLength);
    case PathKind::LockedDocument:
      return files.Path(kLocked);
    case PathKind::NotPdf:
      return files.Path(kNotPdf);
    case PathKind::EmptyFile:
      return files.Path(kEmpty);
    case PathKind::FuzzedName:
      return files.Folder() + "/" + NameText(plan.pathText);
    case PathKind::EmptyText:
      return "";
    case PathKind::DocumentSuffix:
      return files.Path(kDocument) + NameText(plan.pathText);
  }
  return "";
}
