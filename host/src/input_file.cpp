#include "host/input_file.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason(const std::string& path) { return path + ": " + strerror(errno); }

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

bool ReadFileBytes(const std::string& path, uint64_t maxSize, std::vector<uint8_t>* bytes,
                   std::string* error) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = Reason(path);
    return false;
  }
  struct stat info;
  bool ok = fstat(fd, &info) == 0;
  if (!ok) {
    *error = Reason(path);
  } else if (!S_ISREG(info.st_mode)) {
    *error = path + ": not a regular file";
    ok = false;
  } else if ((uint64_t)info.st_size > maxSize) {
    *error = path + ": larger than " + std::to_string(maxSize) + " bytes";
    ok = false;
  } else {
    bytes->resize((size_t)info.st_size);
    ok = ReadAll(fd, bytes->data(), bytes->size());
    if (!ok) *error = path + ": read failed";
  }
  close(fd);
  return ok;
}

bool ReadInputFile(const std::string& path, InputFile* file, std::string* error) {
  file->path = path;
  return ReadFileBytes(path, kMaxInputFileSize, &file->bytes, error);
}

void SetRecordFile(FilterRecord& record, InputFile& file) {
  record.filePath = file.path.data();
  record.fileData = file.bytes.data();
  record.fileSize = (uint32_t)file.bytes.size();
}
