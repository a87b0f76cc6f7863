// SPDX-License-Identifier: GPL-2.0-or-later
// The host's temporary files: real files in a private folder that exists as
// long as the store, opened with the platform's mmio calls.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "filter_api/host_services.h"
#include "host/host_api.h"

struct HOST_API TempFile {
  TempFileId id = 0;
  std::string path;
  HMMIO handle = nullptr;  // null once closed
};

// A file a filter handed over as the output of an import.
struct HOST_API OutputFile {
  uint32_t hostContext = 0;
  TempFileId id = 0;
  std::string path;
  bool released = false;  // the temporary file is gone; bytes holds its content
  std::vector<uint8_t> bytes;
};

class HOST_API TempFileStore {
 public:
  // Makes the folder under the system's folder for temporary files ($TMPDIR
  // or /tmp on Linux, GetTempPathA's on Windows); throws
  // std::runtime_error when that fails. New files get names "tmpN" plus
  // the given extension.
  explicit TempFileStore(std::string extension);
  ~TempFileStore();
  TempFileStore(const TempFileStore&) = delete;
  TempFileStore& operator=(const TempFileStore&) = delete;

  const std::string& Folder() const { return folder_; }
  // The path of a file of the folder, with the target's separator.
  std::string PathFor(const std::string& name) const;

  // A new empty file open for writing; null when it cannot be made.
  HMMIO Create(TempFileId* id);
  bool Write(HMMIO handle, const void* bytes, int32_t count);
  bool Close(HMMIO handle);
  // Moves the file to newPath, which must name a file of this folder that
  // does not exist yet; the id then refers to the new path.
  bool Rename(TempFileId id, const std::string& newPath);
  // Closes the file if it is open and removes it; the id is then unknown.
  bool Release(TempFileId id);
  // Keeps path as the output of an import; path must be the file's own.
  bool Attach(uint32_t hostContext, TempFileId id, const std::string& path);

  const TempFile* Find(TempFileId id) const;
  const TempFile* FindByHandle(HMMIO handle) const;
  const std::vector<OutputFile>& Outputs() const { return outputs_; }
  // The content of an output file: read from disk while the temporary file
  // exists, else what was kept when it was released.
  std::vector<uint8_t> OutputBytes(const OutputFile& output) const;

 private:
  TempFile* Lookup(TempFileId id);

  std::string folder_;
  std::string extension_;
  TempFileId nextId_ = 1;
  std::map<TempFileId, TempFile> files_;
  std::vector<OutputFile> outputs_;
};
