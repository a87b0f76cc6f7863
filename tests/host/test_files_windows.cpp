// SPDX-License-Identifier: GPL-2.0-or-later
// The host tests' needs of Windows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform_win32.h"
#include "test_files.h"

// Sets TMP in the Win32 environment, where a null value removes the variable, creates the pipe
// inputs and looks up loaded modules.
void SetTempRoot(const std::string& folder) {
  static const char* saved = getenv("TMP");
  static const std::string savedValue = saved ? saved : "";
  const char* value = !folder.empty() ? folder.c_str() : saved ? savedValue.c_str() : nullptr;
  SetEnvironmentVariableA("TMP", value);
}

NonRegularInputs::NonRegularInputs() {
  // The process id keeps test programs that run at once from sharing a pipe name.
  std::string pipe = "\\\\.\\pipe\\host_test_" + std::to_string(GetCurrentProcessId());
  // A listening instance for each command that opens it.
  for (int command = 0; command < 3; ++command) {
    // A failed handle is stored too, so the destructor has to skip it.
    pipes_.push_back(CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                      PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr));
    EXPECT_NE(pipes_.back(), INVALID_HANDLE_VALUE) << pipe;
  }
  paths_ = {pipe, "NUL", folder_.Folder()};
}

NonRegularInputs::~NonRegularInputs() {
  for (void* pipe : pipes_)
    if (pipe != INVALID_HANDLE_VALUE) CloseHandle(pipe);
}

// GetModuleHandleA adds no reference, so there is nothing to release.
bool LibraryIsLoaded(const std::string& path) { return GetModuleHandleA(path.c_str()) != nullptr; }
