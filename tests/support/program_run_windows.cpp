// SPDX-License-Identifier: GPL-2.0-or-later
#include <wchar.h>
#include <windows.h>

#include "file_text.h"
#include "program_run.h"
#include "temp_folder.h"

namespace {

// Arguments, paths and the environment are the system's byte strings, in
// the ANSI code page, as a program gets them in its argv.
std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(size_t(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), wide.data(), length);
  return wide;
}

// One argument as the C runtime's parser reads it back: in quotes when it
// has blanks or quotes or is empty, a quote escaped by a backslash, and the
// backslashes before a quote (or before the closing one) doubled.
std::wstring Quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    const size_t doubled = c == L'"' ? 2 * backslashes + 1 : backslashes;
    quoted.append(doubled, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

std::wstring CommandLine(const std::string& program, const std::vector<std::string>& args) {
  std::wstring line = Quoted(Wide(program));
  for (const std::string& arg : args) line += L" " + Quoted(Wide(arg));
  return line;
}

// Whether entry (NAME=value) sets the variable that change sets; Windows
// compares names without case. A name may begin with '='.
bool SameName(const std::wstring& entry, const std::wstring& change) {
  const size_t length = change.find(L'=', 1);
  return length != std::wstring::npos && entry.size() > length && entry[length] == L'=' &&
         _wcsnicmp(entry.c_str(), change.c_str(), length) == 0;
}

// This process's environment block with the changes in place; empty, for
// the process's own, when there are none.
std::wstring Environment(const std::vector<std::string>& changes) {
  if (changes.empty()) return {};
  std::vector<std::wstring> wide;
  for (const std::string& change : changes) wide.push_back(Wide(change));
  std::wstring block;
  wchar_t* strings = GetEnvironmentStringsW();
  for (const wchar_t* entry = strings; *entry; entry += wcslen(entry) + 1) {
    bool changed = false;
    for (const std::wstring& change : wide) changed = changed || SameName(entry, change);
    if (!changed) block.append(entry).push_back(L'\0');
  }
  FreeEnvironmentStringsW(strings);
  for (const std::wstring& change : wide) block.append(change).push_back(L'\0');
  block.push_back(L'\0');
  return block;
}

// A handle of the file that the program inherits; INVALID_HANDLE_VALUE
// when it cannot be opened.
HANDLE Inherited(const std::string& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  return CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The exit code, or -1 when the program had to be ended at the time limit.
int Wait(HANDLE process, int timeLimitSeconds) {
  const DWORD limit = timeLimitSeconds > 0 ? DWORD(timeLimitSeconds) * 1000 : INFINITE;
  if (WaitForSingleObject(process, limit) != WAIT_OBJECT_0) {
    TerminateProcess(process, DWORD(-1));
    WaitForSingleObject(process, INFINITE);
    return -1;
  }
  DWORD exitCode = DWORD(-1);
  GetExitCodeProcess(process, &exitCode);
  return int(exitCode);
}

int RunWithStreams(std::wstring commandLine, std::wstring environment, HANDLE in, HANDLE out,
                   HANDLE err, int timeLimitSeconds) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(
          nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
          environment.empty() ? nullptr : environment.data(), nullptr, &startup, &process))
    return -1;
  const int exitCode = Wait(process.hProcess, timeLimitSeconds);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exitCode;
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const ProgramOptions& options) {
  TempFolder files;
  ProgramRun run;
  if (!WriteFileText(files.Path("in"), options.input)) return run;
  HANDLE in = Inherited(files.Path("in"), GENERIC_READ, OPEN_EXISTING);
  HANDLE out = Inherited(files.Path("out"), GENERIC_WRITE, CREATE_ALWAYS);
  HANDLE err =
      options.errorIntoOutput ? out : Inherited(files.Path("err"), GENERIC_WRITE, CREATE_ALWAYS);
  if (in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE)
    run.exitCode = RunWithStreams(CommandLine(program, args), Environment(options.environment), in,
                                  out, err, options.timeLimitSeconds);
  for (HANDLE handle : {in, out, options.errorIntoOutput ? INVALID_HANDLE_VALUE : err})
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  run.out = ReadFileText(files.Path("out"));
  run.err = ReadFileText(files.Path("err"));
  return run;
}

std::string BesideThisProgram(const std::string& name) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  const std::string self(path, length);
  return self.substr(0, self.find_last_of("\\/") + 1) + name;
}
