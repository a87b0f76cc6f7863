// SPDX-License-Identifier: GPL-2.0-or-later
#include "path.h"

#include <stdlib.h>
#include <string.h>

#include "call_faults.h"
#include "placedpdf/placedpdf.h"

// Keeps copied file names behind registered handles; a handle is returned only once both copy and
// registration succeed, and leaves the registry before it is freed.
Registry<PdfPathRec>& Paths() {
  static Registry<PdfPathRec> paths;
  return paths;
}

namespace {

void FreePath(PdfPathRec* path) {
  free(path->text);
  free(path);
}

}  // namespace

PdfPath ASPathFromPlatformPath(const char* text) {
  PLACEDPDF_ENTRY(nullptr);
  if (!text || !*text) return nullptr;
  auto* path = static_cast<PdfPathRec*>(calloc(1, sizeof(PdfPathRec)));
  if (!path) return nullptr;
  path->text = strdup(text);
  // After a failed strdup the text is null, which free accepts, so FreePath serves both failures.
  if (!path->text || !Paths().Add(path)) {
    FreePath(path);
    return nullptr;
  }
  return path;
}

void ASFileSysReleasePathName(void* fileSystem, PdfPath path) {
  PLACEDPDF_ENTRY();
  if (fileSystem) ASRaise(PdfErrBadParameter);
  if (!path) return;
  if (!Paths().Remove(path)) ASRaise(PdfErrBadParameter);
  FreePath(path);
}
