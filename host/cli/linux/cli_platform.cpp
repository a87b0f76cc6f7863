// SPDX-License-Identifier: GPL-2.0-or-later
// filterhost's needs of the system, with the POSIX calls.
#include "cli_platform.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

// Gives filterhost its paths, folders and files on Linux through POSIX calls. Results come back as
// values: functions with an error parameter put the system's reason there, while the removing ones
// ignore failure. Path functions work on the text alone and do not resolve links or dots; only
// AbsolutePath asks for the current folder.
const char kEpsFilterFile[] = "pixplace.so";
const char kPdfFilterFile[] = "pageplace.so";
const bool kDialogsOnScreen = false;

std::string ExecutableFolder() {
  char path[PATH_MAX];
  // readlink adds no terminating zero, hence the byte held back. A result that fills the rest may
  // be cut off and counts as not found.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0 || length >= (ssize_t)sizeof path - 1) return "";
  path[length] = 0;
  char* slash = strrchr(path, '/');
  if (!slash) return "";
  // Cutting at the slash would leave an empty string for a program in the root.
  if (slash == path) return "/";
  *slash = 0;
  return path;
}

unsigned ProcessId() { return unsigned(getpid()); }

// A write beyond the limit then fails with EFBIG, which every writer of
// filterhost reports, and its staged files and temporary folder go.
void StartProgram() { signal(SIGXFSZ, SIG_IGN); }

// "/a/b.png" gives 3; a path without a slash gives 0.
size_t FileNameStart(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

std::string AbsolutePath(const std::string& path) {
  if (path.starts_with("/")) return path;
  char folder[PATH_MAX];
  if (!getcwd(folder, sizeof folder)) return path;
  return std::string(folder) + "/" + path;
}

std::string PathAsUtf8(const std::string& path) { return path; }

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// NoParent tells MakeFolders to make the parent and try again.
NewFolder MakeFolder(const std::string& path, std::string* error) {
  if (mkdir(path.c_str(), 0777) == 0) return NewFolder::Made;
  if (errno == EEXIST) return NewFolder::Exists;
  *error = strerror(errno);
  return errno == ENOENT ? NewFolder::NoParent : NewFolder::Failed;
}

// "a//b/" gives "a", "b" gives an empty string, and "/" gives itself, which MakeFolders checks for
// to end its recursion.
std::string ParentFolder(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  size_t start = FileNameStart(path);
  if (start == 0) return "";
  while (start > 1 && path[start - 1] == '/') --start;
  return path.substr(0, start);
}

// rmdir refuses a folder that still holds something.
void RemoveEmptyFolder(const std::string& folder) { rmdir(folder.c_str()); }

// -1 means stat failed, which keeps a missing file apart from an empty one.
long long FileSize(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? (long long)info.st_size : -1;
}

NewFile MakeNewFile(const std::string& path, std::string* error) {
  // O_EXCL makes the test and the creation one step, so two processes cannot both make the same
  // file.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) return NewFile::Exists;
  if (fd < 0) {
    *error = strerror(errno);
    return NewFile::Failed;
  }
  close(fd);
  return NewFile::Made;
}

// rename replaces an existing file in one step, but fails between file systems.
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

void RemoveQuietly(const std::string& path) { unlink(path.c_str()); }
