// Files the host tests make and look at.
#pragma once

#include <string>

std::string TempPath(const std::string& name);
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
// Names in a folder, without "." and "..".
int CountFiles(const std::string& folder);
