// SPDX-License-Identifier: GPL-2.0-or-later
#include "file_text.h"

#include <fstream>
#include <sstream>

// Moves whole files in binary mode, so line ends stay as they are.
std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes, so a late write error still shows in fail().
  out.close();
  return !out.fail();
}
