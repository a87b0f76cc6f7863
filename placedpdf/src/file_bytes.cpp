#include "file_bytes.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "placedpdf/errors.h"

namespace {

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

int32_t ReadOpenFile(int fd, GBytes** bytes) {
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
  *bytes = g_bytes_new_with_free_func(data, size, free, data);
  return 0;
}

}  // namespace

int32_t ReadFileBytes(const char* name, GBytes** bytes) {
  const int fd = open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return OpenError(errno);
  const int32_t error = ReadOpenFile(fd, bytes);
  close(fd);
  return error;
}
