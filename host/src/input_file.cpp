#include "host/input_file.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_mapping.h"

namespace {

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
  close(fd);
  return -1;
}

bool ReadAll(int fd, uint8_t* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = read(fd, out + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += (size_t)n;
  }
  return true;
}

}  // namespace

InputFile::~InputFile() { UnmapFile(&mapping); }

std::span<const uint8_t> InputFile::Contents() const {
  if (mapping.address) return {mapping.address, mapping.size};
  return {bytes.data(), bytes.size()};
}

bool ReadFileBytes(const std::string& path, uint64_t maxSize, std::vector<uint8_t>* bytes,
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

// An empty file maps to nothing and is handed over as no bytes.
bool ReadInputFile(const std::string& path, InputFile* file, std::string* error) {
  UnmapFile(&file->mapping);
  file->bytes.clear();
  file->path = path;
  size_t size = 0;
  int fd = OpenRegularFile(path, kMaxInputFileSize, &size, error);
  if (fd < 0) return false;
  bool ok = size == 0 || MapFile(fd, size, &file->mapping);
  if (!ok) *error = Reason(path);
  close(fd);
  return ok;
}

void SetRecordFile(FilterRecord& record, InputFile& file) {
  std::span<const uint8_t> contents = file.Contents();
  record.filePath = file.path.data();
  record.fileData = const_cast<uint8_t*>(contents.data());
  record.fileSize = (uint32_t)contents.size();
}
