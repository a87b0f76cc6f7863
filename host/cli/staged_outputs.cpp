/*
 * Creates each output under a temporary name, remembers the pair of names, and later renames the
 * files in turn. An entry stays in staged_ until its rename succeeds, and whatever is left there
 * is deleted by the destructor.
 */
#include "staged_outputs.h"

#include <filesystem>

#include "cli_platform.h"

namespace {

// A hidden name in the final file's folder, so that the rename stays within
// one file system.
std::string TemporaryName(const std::string& path, int attempt) {
  // For "out/a.png", process 42 and attempt 1 this gives "out/.a.png.42-1.part".
  std::filesystem::path final(path);
  std::string name = "." + final.filename().string() + "." + std::to_string(ProcessId()) + "-" +
                     std::to_string(attempt) + ".part";
  return (final.parent_path() / name).string();
}

}  // namespace

StagedOutputs::~StagedOutputs() {
  for (const Staged& file : staged_) RemoveQuietly(file.temporary);
}

std::string StagedOutputs::Stage(const std::string& path, std::string* error) {
  if (std::filesystem::path(path).filename().empty()) {
    *error = path + ": names a folder, not a file";
    return "";
  }
  // Shared by all StagedOutputs objects, so that two of them do not try the same name.
  static int attempts = 0;
  for (int tries = 0; tries < 100; ++tries) {
    std::string temporary = TemporaryName(path, ++attempts);
    std::string reason;
    NewFile made = MakeNewFile(temporary, &reason);
    if (made == NewFile::Exists) continue;
    if (made == NewFile::Failed) {
      *error = "cannot write beside " + path + ": " + reason;
      return "";
    }
    // Recorded only once the file was made here, so the destructor never deletes a file that
    // already existed.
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
