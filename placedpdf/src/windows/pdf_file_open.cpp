// SPDX-License-Identifier: GPL-2.0-or-later
// Files opened with Win32's calls: the engine's file stream opens the file
// by its name once it has been checked here.
#include <goo/gfile.h>

#include <new>
#include <string>

#include "pdf_file.h"
#include "placedpdf/errors.h"
#include "platform_win32.h"

namespace {

int32_t OpenError(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PdfErrFileNotFound
                                                                        : PdfErrFileRead;
}

// Only a file on a disk: reads from a pipe or a device would wait.
int32_t CheckFile(const char* name) {
  HANDLE handle = CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return OpenError(GetLastError());
  LARGE_INTEGER size;
  int32_t error = 0;
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size)) {
    error = PdfErrFileRead;
  } else if (size.QuadPart > kMaxPdfFileBytes) {
    error = PdfErrNoMemory;
  }
  CloseHandle(handle);
  return error;
}

}  // namespace

int32_t OpenPdfFile(const char* name, PdfFile** file) {
  if (const int32_t error = CheckFile(name)) return error;
  std::unique_ptr<GooFile> opened;
  try {
    opened = GooFile::open(std::string(name));
  } catch (const std::bad_alloc&) {
    return PdfErrNoMemory;
  }
  if (!opened) return OpenError(GetLastError());
  return KeepPdfFile(std::move(opened), file);
}
