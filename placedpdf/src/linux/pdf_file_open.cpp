// SPDX-License-Identifier: GPL-2.0-or-later
// Files opened with the C library's calls.
#include <errno.h>
#include <fcntl.h>
#include <goo/gfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

#include "pdf_file.h"
#include "placedpdf/errors.h"

namespace {

int32_t OpenError(int error) {
  return error == ENOENT || error == ENOTDIR ? PdfErrFileNotFound : PdfErrFileRead;
}

int32_t CheckOpenFile(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return PdfErrFileRead;
  return info.st_size > kMaxPdfFileBytes ? PdfErrNoMemory : 0;
}

}  // namespace

// Non-blocking, so that a FIFO is refused by the check for a plain file
// instead of waiting for a writer.
int32_t OpenPdfFile(const char* name, PdfFile** file) {
  const int fd = open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return OpenError(errno);
  if (const int32_t error = CheckOpenFile(fd)) {
    close(fd);
    return error;
  }
  std::unique_ptr<GooFile> opened;
  try {
    opened = GooFile::open(fd);
  } catch (const std::bad_alloc&) {
    close(fd);
    return PdfErrNoMemory;
  }
  return KeepPdfFile(std::move(opened), file);
}
