// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/temp_files.h"

#include <stdio.h>

#include "host/input_file.h"
#include "host_platform.h"
#include "platform_win32.h"

// Makes temporary files in a folder of its own and tracks them by id and, while open, by handle. A
// file is created, written and closed through its handle, then renamed, attached as an output or
// released through its id. Release saves the bytes of attached outputs before it deletes the file,
// so OutputBytes can answer before and after it.
TempFileStore::TempFileStore(std::string extension)
    : folder_(MakeTempFolder("filterhost-")), extension_(std::move(extension)) {}

TempFileStore::~TempFileStore() {
  // Files are closed before the folder goes, since Windows can refuse to delete an open one.
  for (auto& [id, file] : files_) {
    if (file.handle) mmioClose(file.handle, 0);
  }
  RemoveTempFolder(folder_);
}

HMMIO TempFileStore::Create(TempFileId* id) {
  if (!id) return nullptr;
  TempFile file;
  file.id = nextId_;
  file.path = PathFor("tmp" + std::to_string(file.id) + extension_);
  file.handle = mmioOpenA(file.path.data(), nullptr, MMIO_CREATE | MMIO_WRITE);
  if (!file.handle) return nullptr;
  // Counts on only after a successful open, so a failed one uses up no id.
  ++nextId_;
  *id = file.id;
  files_[file.id] = file;
  return file.handle;
}

std::string TempFileStore::PathFor(const std::string& name) const {
  return folder_ + kPathSeparator + name;
}

TempFile* TempFileStore::Lookup(TempFileId id) {
  auto found = files_.find(id);
  return found == files_.end() ? nullptr : &found->second;
}

const TempFile* TempFileStore::Find(TempFileId id) const {
  auto found = files_.find(id);
  return found == files_.end() ? nullptr : &found->second;
}

const TempFile* TempFileStore::FindByHandle(HMMIO handle) const {
  // Closed files have a null handle, so a null argument would match one of them.
  if (!handle) return nullptr;
  for (const auto& [id, file] : files_) {
    if (file.handle == handle) return &file;
  }
  return nullptr;
}

bool TempFileStore::Write(HMMIO handle, const void* bytes, int32_t count) {
  if (!FindByHandle(handle) || count < 0 || (count > 0 && !bytes)) return false;
  return mmioWrite(handle, (const char*)bytes, count) == count;
}

bool TempFileStore::Close(HMMIO handle) {
  const TempFile* found = FindByHandle(handle);
  if (!found) return false;
  TempFile* file = Lookup(found->id);
  // Cleared even if the close below fails; the file itself stays known by its id.
  file->handle = nullptr;
  return mmioClose(handle, 0) == MMSYSERR_NOERROR;
}

bool TempFileStore::Rename(TempFileId id, const std::string& newPath) {
  TempFile* file = Lookup(id);
  if (!file) return false;
  // Must come before the PathExists test, which would refuse the file's own name.
  if (newPath == file->path) return true;
  // The folder, then either separator the target's paths take.
  if (newPath.compare(0, folder_.size(), folder_) != 0 || newPath.size() == folder_.size())
    return false;
  // The prefix alone is not enough: with folder /t/a1, the path /t/a12/x also starts with it, but
  // has 2 where the separator belongs.
  char separator = newPath[folder_.size()];
  if (separator != '/' && separator != kPathSeparator) return false;
  std::string name = newPath.substr(folder_.size() + 1);
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find(kPathSeparator) != std::string::npos) {
    return false;
  }
  // POSIX rename would replace an existing file, hence the test first.
  if (PathExists(newPath) || rename(file->path.c_str(), newPath.c_str()) != 0) return false;
  file->path = newPath;
  return true;
}

bool TempFileStore::Release(TempFileId id) {
  TempFile* file = Lookup(id);
  if (!file) return false;
  // Closing first gets buffered data into the file before it is read back below.
  if (file->handle) mmioClose(file->handle, 0);
  for (OutputFile& output : outputs_) {
    if (output.id != id || output.released) continue;
    std::string ignored;
    ReadFileBytes(file->path, kMaxInputFileSize, &output.bytes, &ignored);
    output.released = true;
  }
  RemoveFile(file->path);
  files_.erase(id);
  return true;
}

bool TempFileStore::Attach(uint32_t hostContext, TempFileId id, const std::string& path) {
  // The path must equal the current one exactly, so after a Rename only the new path attaches.
  const TempFile* file = Find(id);
  if (!file || file->path != path) return false;
  OutputFile output;
  output.hostContext = hostContext;
  output.id = id;
  output.path = path;
  outputs_.push_back(output);
  return true;
}

std::vector<uint8_t> TempFileStore::OutputBytes(const OutputFile& output) const {
  if (output.released) return output.bytes;
  std::vector<uint8_t> bytes;
  std::string ignored;
  if (const TempFile* file = Find(output.id)) {
    ReadFileBytes(file->path, kMaxInputFileSize, &bytes, &ignored);
  }
  return bytes;
}
