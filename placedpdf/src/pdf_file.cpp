#include "pdf_file.h"

#include <errno.h>
#include <fcntl.h>
#include <goo/gfile.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <new>

#include "placedpdf/errors.h"

namespace {

constexpr int kHeaderWindow = 1024;
constexpr char kHeader[] = "%PDF-";

// Larger files do not fit the address space next to their parsed objects.
constexpr off_t kMaxFileBytes = 1 << 30;

int32_t OpenError(int error) {
  return error == ENOENT || error == ENOTDIR ? PdfErrFileNotFound : PdfErrFileRead;
}

int32_t CheckOpenFile(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return PdfErrFileRead;
  return info.st_size > kMaxFileBytes ? PdfErrNoMemory : 0;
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
  auto* record = new (std::nothrow) PdfFile{opened.get(), 1};
  if (!record) return PdfErrNoMemory;
  opened.release();
  *file = record;
  return 0;
}

PdfFile* RetainFile(PdfFile* file) {
  ++file->references;
  return file;
}

void ReleaseFile(PdfFile* file) {
  if (!file || --file->references > 0) return;
  delete file->file;
  delete file;
}

bool LooksLikePdf(const PdfFile* file) {
  char head[kHeaderWindow];
  const int size = file->file->read(head, kHeaderWindow, 0);
  return size > 0 && memmem(head, static_cast<size_t>(size), kHeader, sizeof kHeader - 1);
}
