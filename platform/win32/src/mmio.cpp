// Multimedia file handles: a real file descriptor behind an opaque HMMIO.
// Writes go straight to the file, so a handle needs no flushing.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "windows.h"

struct HMMIO__ {
  int fd;
};

static int OpenFlags(DWORD flags) {
  int access = O_RDONLY;
  if (flags & MMIO_WRITE) access = O_WRONLY;
  if (flags & MMIO_READWRITE) access = O_RDWR;
  if (flags & MMIO_CREATE) access |= O_CREAT | O_TRUNC;
  return access | O_CLOEXEC;
}

HMMIO WINAPI mmioOpenA(LPSTR path, void* /*info*/, DWORD flags) {
  if (!path) return nullptr;
  int fd = open(path, OpenFlags(flags), 0666);
  if (fd < 0) return nullptr;
  HMMIO file = (HMMIO)malloc(sizeof(HMMIO__));
  if (!file) {
    close(fd);
    return nullptr;
  }
  file->fd = fd;
  return file;
}

LONG WINAPI mmioWrite(HMMIO file, const char* bytes, LONG count) {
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

MMRESULT WINAPI mmioClose(HMMIO file, UINT /*flags*/) {
  if (!file) return MMSYSERR_INVALHANDLE;
  int result = close(file->fd);
  free(file);
  return result == 0 ? MMSYSERR_NOERROR : MMIOERR_CANNOTCLOSE;
}
