// SPDX-License-Identifier: GPL-2.0-or-later
// Files the host tests make and look at.
#pragma once

#include <string>
#include <vector>

#include "program_run.h"
#include "temp_folder.h"

std::string TempPath(const std::string& name);
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
// Names in a folder, without "." and "..".
int CountFiles(const std::string& folder);
// Runs program under a time limit of ten seconds, so that one that hangs
// fails.
ProgramRun RunTimeLimited(const std::string& program, const std::vector<std::string>& args);

// What differs between the targets, each in a file of its own.

// Points the system's folder for temporary files, under which a host makes
// its own, at folder (TMPDIR on Linux, TMP on Windows); an empty folder puts
// back what was there before the first call.
void SetTempRoot(const std::string& folder);
// Inputs that are no regular file: a FIFO, a device and a folder on Linux; a
// named pipe, a device and a folder on Windows. The FIFO and the folder lie in
// a temporary folder of the object's own, so that runs at once do not meet.
// They exist as long as the object does.
class NonRegularInputs {
 public:
  NonRegularInputs();
  ~NonRegularInputs();
  NonRegularInputs(const NonRegularInputs&) = delete;
  NonRegularInputs& operator=(const NonRegularInputs&) = delete;
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  TempFolder folder_;
  std::vector<std::string> paths_;
  std::vector<void*> pipes_;
};
// Whether the library at path is loaded in this process.
bool LibraryIsLoaded(const std::string& path);
