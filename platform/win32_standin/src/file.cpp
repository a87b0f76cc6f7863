// SPDX-License-Identifier: GPL-2.0-or-later
// Files: deleting one, and the multimedia file handles. A multimedia handle
// is a real file descriptor behind an opaque HMMIO. Writes go straight to the
// file, so a handle needs no flushing. Only the handles mmioOpenA gave out
// and mmioClose has not taken back are served; any other value is refused
// without being followed.
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <new>

#include "handle_table.h"
#include "windows.h"

BOOL WINAPI DeleteFileA(LPCSTR path) { return path && unlink(path) == 0; }

struct HMMIO__ {
  int fd;
};

static win32::HandleTable<HMMIO__>& OpenFiles() {
  static win32::HandleTable<HMMIO__> files;
  return files;
}

static int OpenFlags(DWORD flags) {
  int access = O_RDONLY;
  if (flags & MMIO_WRITE) access = O_WRONLY;
  if (flags & MMIO_READWRITE) access = O_RDWR;
  if (flags & MMIO_CREATE) access |= O_CREAT | O_TRUNC;
  return access | O_CLOEXEC;
}

static HMMIO AddOpenFile(int fd) {
  try {
    std::unique_ptr<HMMIO__> file(new HMMIO__{fd});
    return OpenFiles().Add(std::move(file));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

HMMIO WINAPI mmioOpenA(LPSTR path, void* /*info*/, DWORD flags) {
  if (!path) return nullptr;
  int fd = open(path, OpenFlags(flags), 0666);
  if (fd < 0) return nullptr;
  HMMIO file = AddOpenFile(fd);
  if (!file) close(fd);
  return file;
}

LONG WINAPI mmioWrite(HMMIO handle, const char* bytes, LONG count) {
  HMMIO__* file = OpenFiles().Find(handle);
  if (!file || count < 0 || (count > 0 && !bytes)) return -1;
  LONG written = 0;
  while (written < count) {
    ssize_t n = write(file->fd, bytes + written, (size_t)(count - written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;
    written += (LONG)n;
  }
  return written;
}

MMRESULT WINAPI mmioClose(HMMIO handle, UINT /*flags*/) {
  std::unique_ptr<HMMIO__> file = OpenFiles().Remove(handle);
  if (!file) return MMSYSERR_INVALHANDLE;
  return close(file->fd) == 0 ? MMSYSERR_NOERROR : MMIOERR_CANNOTCLOSE;
}
