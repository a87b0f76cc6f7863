#include "file_bytes.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "placedpdf/errors.h"

namespace {

constexpr size_t kHeaderWindow = 1024;
constexpr char kHeader[] = "%PDF-";

// Larger files do not fit the address space next to their parsed objects.
constexpr off_t kMaxFileBytes = 1 << 30;

int32_t OpenError(int error) {
  return error == ENOENT || error == ENOTDIR ? PdfErrFileNotFound : PdfErrFileRead;
}

// Reads exactly size bytes; false on a read error or a file that got shorter.
bool ReadAll(int fd, char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t got = read(fd, data + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

int32_t ReadOpenFile(int fd, FileBytes** bytes) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return PdfErrFileRead;
  if (info.st_size > kMaxFileBytes) return PdfErrNoMemory;
  const size_t size = static_cast<size_t>(info.st_size);
  char* data = static_cast<char*>(malloc(size == 0 ? 1 : size));
  if (!data) return PdfErrNoMemory;
  if (!ReadAll(fd, data, size)) {
    free(data);
    return PdfErrFileRead;
  }
  *bytes = static_cast<FileBytes*>(malloc(sizeof(FileBytes)));
  if (!*bytes) {
    free(data);
    return PdfErrNoMemory;
  }
  **bytes = {data, size, 1};
  return 0;
}

}  // namespace

// Non-blocking, so that a FIFO is refused by the check for a plain file
// instead of waiting for a writer.
int32_t ReadFileBytes(const char* name, FileBytes** bytes) {
  const int fd = open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return OpenError(errno);
  const int32_t error = ReadOpenFile(fd, bytes);
  close(fd);
  return error;
}

FileBytes* RetainBytes(FileBytes* bytes) {
  ++bytes->references;
  return bytes;
}

void ReleaseBytes(FileBytes* bytes) {
  if (!bytes || --bytes->references > 0) return;
  free(bytes->data);
  free(bytes);
}

bool LooksLikePdf(const FileBytes* bytes) {
  const size_t window = std::min(bytes->size, kHeaderWindow);
  return memmem(bytes->data, window, kHeader, sizeof kHeader - 1) != nullptr;
}
