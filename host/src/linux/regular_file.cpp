// SPDX-License-Identifier: GPL-2.0-or-later
// Regular files read and mapped with the POSIX calls.
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host_platform.h"
#include "mapping_guard.h"

namespace {

// Opens a file, checks it, then maps it or reads it whole. Both ways go through OpenRegularFile
// and close the descriptor before they return. A mapping that is handed out is also watched by the
// guard until UnmapFile.
std::string Reason(const std::string& path) { return path + ": " + strerror(errno); }

// Opens path for reading if it is a regular file of at most maxSize bytes.
// The open does not wait: a FIFO without a writer would otherwise block it
// before it could be told from a file.
int OpenRegularFile(const std::string& path, uint64_t maxSize, size_t* size, std::string* error) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *error = Reason(path);
    return -1;
  }
  struct stat info;
  // Asks about the open descriptor, not the path, so the answer holds for this file even if the
  // path is replaced meanwhile.
  if (fstat(fd, &info) != 0) {
    *error = Reason(path);
  } else if (!S_ISREG(info.st_mode)) {
    *error = path + ": not a regular file";
  } else if ((uint64_t)info.st_size > maxSize) {
    *error = path + ": larger than " + std::to_string(maxSize) + " bytes";
  } else {
    *size = (size_t)info.st_size;
    return fd;
  }
  // Only the refusals get here; on success the descriptor is the caller's to close.
  close(fd);
  return -1;
}

bool ReadAll(int fd, uint8_t* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = read(fd, out + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // 0 means the file ended before size bytes, as when it was shortened after fstat.
    if (n <= 0) return false;
    done += (size_t)n;
  }
  return true;
}

bool MapFile(int fd, size_t size, FileMapping* mapping) {
  void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (address == MAP_FAILED) return false;
  mapping->address = static_cast<const uint8_t*>(address);
  mapping->size = size;
  return true;
}

}  // namespace

bool MapRegularFile(const std::string& path, uint64_t maxSize, FileMapping* mapping,
                    std::string* error) {
  size_t size = 0;
  int fd = OpenRegularFile(path, maxSize, &size, error);
  if (fd < 0) return false;
  // mmap refuses a length of 0, so an empty file succeeds without a mapping.
  bool ok = size == 0 || MapFile(fd, size, mapping);
  // Comes before close, which may change errno.
  if (!ok) *error = Reason(path);
  close(fd);
  if (ok && size > 0 && !GuardMapping(*mapping)) {
    // No slot holds this mapping, so the unguarding inside does nothing and the pages are just
    // released.
    UnmapFile(mapping);
    *error = path + ": too many input files mapped at once";
    return false;
  }
  return ok;
}

void UnmapFile(FileMapping* mapping) {
  if (!mapping->address) return;
  // Must come before munmap: the addresses may be reused at once, and the handler could then put
  // zero pages over someone else's memory.
  UnguardMapping(*mapping);
  munmap(const_cast<uint8_t*>(mapping->address), mapping->size);
  *mapping = FileMapping{};
}

bool ReadRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>* bytes,
                     std::string* error) {
  size_t size = 0;
  int fd = OpenRegularFile(path, maxSize, &size, error);
  if (fd < 0) return false;
  bytes->resize(size);
  bool ok = ReadAll(fd, bytes->data(), size);
  if (!ok) *error = path + ": read failed";
  close(fd);
  return ok;
}
