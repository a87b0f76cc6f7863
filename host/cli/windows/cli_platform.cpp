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
