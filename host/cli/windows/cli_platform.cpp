// SPDX-License-Identifier: GPL-2.0-or-later
// filterhost's needs of the system, with the Win32 calls.
#include "cli_platform.h"

#include "host/system_message.h"
#include "platform_win32.h"

const char kEpsFilterFile[] = "pixplace.dll";
const char kPdfFilterFile[] = "pageplace.dll";
const bool kDialogsOnScreen = true;

std::string ExecutableFolder() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  if (length == 0 || length >= sizeof path) return "";
  std::string folder(path, length);
  size_t separator = folder.find_last_of("\\/");
  if (separator == std::string::npos) return "";
  return folder.substr(0, separator);
}

unsigned ProcessId() { return unsigned(GetCurrentProcessId()); }

void StartProgram() {}

// Paths are walked character by character with CharNextA: in a code page of
// two-byte characters the second byte of one may be the byte of '\\'.
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

size_t FileNameStart(const std::string& path) {
  size_t start = 0;
  for (const char* at = path.c_str(); *at; at = CharNextA(at))
    if (IsSeparator(*at) || *at == ':') start = size_t(at - path.c_str()) + 1;
  return start;
}

std::string AbsolutePath(const std::string& path) {
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  return length == 0 || length >= sizeof full ? path : std::string(full, length);
}

std::string PathAsUtf8(const std::string& path) {
  if (path.empty()) return path;
  int wide = MultiByteToWideChar(CP_ACP, 0, path.data(), int(path.size()), nullptr, 0);
  std::wstring text(size_t(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.data(), int(path.size()), text.data(), wide);
  int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string utf8(size_t(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

// The folder above path: up to the separators before its last name, with
// the separator of a root kept (C:\ or \ alone); empty when path has none.
std::string ParentFolder(const std::string& path) {
  const char* begin = path.c_str();
  size_t end = std::string::npos, run = std::string::npos;
  bool colonBeforeRun = false, colonBeforeEnd = false, previousColon = false;
  for (const char* at = begin; *at; at = CharNextA(at)) {
    if (IsSeparator(*at) && run == std::string::npos) {
      run = size_t(at - begin);
      colonBeforeRun = previousColon;
    } else if (!IsSeparator(*at) && run != std::string::npos) {
      end = run;
      colonBeforeEnd = colonBeforeRun;
      run = std::string::npos;
    }
    previousColon = *at == ':';
  }
  if (end == std::string::npos) return "";
  return path.substr(0, end == 0 || colonBeforeEnd ? end + 1 : end);
}

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

NewFolder MakeFolder(const std::string& path, std::string* error) {
  if (CreateDirectoryA(path.c_str(), nullptr)) return NewFolder::Made;
  const DWORD reason = GetLastError();
  if (reason == ERROR_ALREADY_EXISTS) return NewFolder::Exists;
  *error = SystemMessage(reason);
  return reason == ERROR_PATH_NOT_FOUND ? NewFolder::NoParent : NewFolder::Failed;
}

void RemoveEmptyFolder(const std::string& folder) { RemoveDirectoryA(folder.c_str()); }

long long FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  return (long long)data.nFileSizeHigh << 32 | data.nFileSizeLow;
}

NewFile MakeNewFile(const std::string& path, std::string* error) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return NewFile::Made;
  }
  DWORD code = GetLastError();
  if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) return NewFile::Exists;
  *error = SystemMessage(code);
  return NewFile::Failed;
}

bool RenameOver(const std::string& from, const std::string& to, std::string* error) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  *error = SystemMessage(GetLastError());
  return false;
}

// CopyFileA, not std::filesystem::copy_file: the run-time library's stat
// gives every file of a drive the same number, so copy_file takes two files
// on one drive for one and refuses to copy.
bool CopyFileOver(const std::string& from, const std::string& to, std::string* error) {
  if (CopyFileA(from.c_str(), to.c_str(), FALSE)) return true;
  *error = SystemMessage(GetLastError());
  return false;
}

void RemoveQuietly(const std::string& path) { DeleteFileA(path.c_str()); }
