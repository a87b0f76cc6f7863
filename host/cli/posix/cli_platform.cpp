// filterhost's needs of the system, with the POSIX calls.
#include "cli_platform.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>

const char kEpsFilterFile[] = "pixplace.so";
const char kPdfFilterFile[] = "pageplace.so";
// ParsePlaceOptions refuses --screenshot when this is false.
const bool kDialogsOnScreen = false;

// The folder of the running program, without a trailing slash: "/opt/tools/filterhost" gives
// "/opt/tools". Empty when it cannot be found.
std::string ExecutableFolder() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  // readlink adds no terminating zero and cuts a long target silently, so a result that fills the
  // space counts as a failure.
  if (length <= 0 || length >= (ssize_t)sizeof path - 1) return "";
  path[length] = 0;
  char* slash = strrchr(path, '/');
  if (!slash) return "";
  // Cutting at the slash would leave an empty string for a program in the root folder.
  if (slash == path) return "/";
  *slash = 0;
  return path;
}

unsigned ProcessId() { return unsigned(getpid()); }

NewFile MakeNewFile(const std::string& path, std::string* error) {
  // O_EXCL makes the test and the creation one step, so two processes cannot both make the same
  // name. A name already taken gives Exists without touching *error.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) return NewFile::Exists;
  if (fd < 0) {
    *error = strerror(errno);
    return NewFile::Failed;
  }
  close(fd);
  return NewFile::Made;
}

// rename replaces an existing target in one step, but fails when the two paths lie on different
// file systems.
bool RenameOver(const std::string& from, const std::string& to, std::string* error) {
  if (rename(from.c_str(), to.c_str()) == 0) return true;
  *error = strerror(errno);
  return false;
}

bool CopyFileOver(const std::string& from, const std::string& to, std::string* error) {
  std::error_code failed;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, failed);
  if (failed) *error = failed.message();
  return !failed;
}

// The result is dropped, so a file that is already gone is no error.
void RemoveQuietly(const std::string& path) { unlink(path.c_str()); }
