// SPDX-License-Identifier: GPL-2.0-or-later
// Whole files as text.
#pragma once

#include <string>

// The file's bytes; empty when it cannot be read.
std::string ReadFileText(const std::string& path);
// Writes the bytes in place of the file's; false when that fails.
bool WriteFileText(const std::string& path, const std::string& text);
