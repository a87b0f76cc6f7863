// SPDX-License-Identifier: GPL-2.0-or-later
#include "staged_outputs.h"

#include <stdint.h>

#include <algorithm>

#include "cli_platform.h"

namespace {

constexpr size_t kLongestStagedName = 12;

// A hidden name in the final file's folder, so that the rename stays within
// one file system. It is no longer than the final name, so that its path
// fits wherever the final path does (Windows' MAX_PATH, a name's 255 bytes),
// and made of a dot and digits of the process and the attempt: a name that
// is taken is passed over.
std::string TemporaryName(const std::string& path, unsigned attempt) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  size_t start = FileNameStart(path);
  size_t length = std::min(path.size() - start, kLongestStagedName);
  std::string name = length > 1 ? "." : "";
  for (uint64_t seed = uint64_t(ProcessId()) << 24 ^ attempt; name.size() < length; seed /= 36)
    name += kDigits[seed % 36];
  return path.substr(0, start) + name;
}

}  // namespace

StagedOutputs::~StagedOutputs() {
  for (const Staged& file : staged_) RemoveQuietly(file.temporary);
}

std::string StagedOutputs::Stage(const std::string& path, std::string* error) {
  if (FileNameStart(path) == path.size()) {
    *error = path + ": names a folder, not a file";
    return "";
  }
  static unsigned attempts = 0;
  for (int tries = 0; tries < 100; ++tries) {
    std::string temporary = TemporaryName(path, ++attempts);
    std::string reason;
    NewFile made = MakeNewFile(temporary, &reason);
    if (made == NewFile::Exists) continue;
    if (made == NewFile::Failed) {
      *error = "cannot write beside " + path + ": " + reason;
      return "";
    }
    staged_.push_back({temporary, path});
    return temporary;
  }
  *error = "cannot find a free temporary name beside " + path;
  return "";
}

bool StagedOutputs::Commit(std::string* error) {
  while (!staged_.empty()) {
    const Staged& file = staged_.front();
    std::string reason;
    // On failure, files already renamed stay in place; this one and those after it remain staged.
    if (!RenameOver(file.temporary, file.final, &reason)) {
      *error = "cannot write " + file.final + ": " + reason;
      return false;
    }
    staged_.erase(staged_.begin());
  }
  return true;
}

std::string StagedOutputs::WithFinalNames(std::string text) const {
  // The search resumes after the inserted name, so a final name containing the temporary one
  // cannot loop forever.
  for (const Staged& file : staged_)
    for (size_t at = text.find(file.temporary); at != std::string::npos;
         at = text.find(file.temporary, at + file.final.size()))
      text.replace(at, file.temporary.size(), file.final);
  return text;
}
