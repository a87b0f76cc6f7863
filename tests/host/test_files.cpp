// SPDX-License-Identifier: GPL-2.0-or-later
#include "test_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// Helpers with which the tests make, read, probe and count files and run programs under a time
// limit. Paths carry the process id, so test programs running side by side do not share files.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "host_test_" + std::to_string(getpid()) + "_" + name;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // Does not follow links, so a dangling link counts as existing; a failed lookup gives false.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

int CountFiles(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  // Keeps a folder that cannot be opened apart from an empty one.
  if (error) return -1;
  int count = 0;
  for (const auto& entry : entries) {
    (void)entry;
    ++count;
  }
  return count;
}

ProgramRun RunTimeLimited(const std::string& program, const std::vector<std::string>& args) {
  ProgramOptions options;
  options.timeLimitSeconds = 10;
  return RunProgram(program, args, options);
}
