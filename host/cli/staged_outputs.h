// SPDX-License-Identifier: GPL-2.0-or-later
// Output files kept whole: each is written under a temporary name in the
// folder of its final name, and the temporary files are renamed over the
// final names only once all of them are complete. An earlier file of the
// same name stays as it was until then, and for good when the run fails.
#pragma once

#include <string>
#include <vector>

class StagedOutputs {
 public:
  StagedOutputs() = default;
  // Removes the temporary files that were not committed.
  ~StagedOutputs();
  StagedOutputs(const StagedOutputs&) = delete;
  StagedOutputs& operator=(const StagedOutputs&) = delete;

  // Makes an empty temporary file beside path and returns its name, for the
  // content of path; empty, with the reason in *error, when it cannot.
  std::string Stage(const std::string& path, std::string* error);
  // Renames every staged file over its final name, in the order staged;
  // false, with the reason in *error, at the first that cannot be renamed.
  bool Commit(std::string* error);
  // The text with the temporary names in it replaced by the final ones, for
  // messages about writing a staged file.
  std::string WithFinalNames(std::string text) const;

 private:
  struct Staged {
    std::string temporary;
    std::string final;
  };
  std::vector<Staged> staged_;
};
