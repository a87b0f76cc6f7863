// SPDX-License-Identifier: GPL-2.0-or-later
// Temporary files and the hand-over of an import's output file.
#include <string.h>

#include "serve.h"
#include "services.h"

namespace {

// Serves the temporary file calls of a filter from the host's TempFileStore. Each service gives
// Serve its name, its arguments as text and a body that does the work; the body also sets fileId
// to the file concerned. Services that get a handle find the id through IdOfHandle, which answers
// 0 for an unknown handle. FillFileServices puts the functions into the table the filter calls
// through.
TempFileId IdOfHandle(Host& host, HMMIO handle) {
  const TempFile* file = host.TempFiles().FindByHandle(handle);
  return file ? file->id : 0;
}

HMMIO WINAPI CreateTempFile(TempFileId* id, uint32_t expectedSize) {
  return Serve<HMMIO>("CreateTempFile", {Hex(id), Dec(expectedSize)},
                      [&](Host& host, TempFileId& fileId) {
                        HMMIO handle = host.TempFiles().Create(id);
                        // The id is read back only after success, when Create has made a file for
                        // it.
                        if (handle) fileId = *id;
                        return handle;
                      });
}

int WINAPI WriteTempFile(HMMIO handle, const void* bytes, int32_t count) {
  return Serve<int>("WriteTempFile", {Hex(handle), Hex(bytes), Dec(count)},
                    [&](Host& host, TempFileId& fileId) {
                      fileId = IdOfHandle(host, handle);
                      return host.TempFiles().Write(handle, bytes, count) ? 1 : 0;
                    });
}

int WINAPI CloseTempFile(HMMIO handle) {
  return Serve<int>("CloseTempFile", {Hex(handle)}, [&](Host& host, TempFileId& fileId) {
    // The id must be looked up before closing, because the store no longer holds the handle of a
    // closed file.
    fileId = IdOfHandle(host, handle);
    return host.TempFiles().Close(handle) ? 1 : 0;
  });
}

// Copies the path with its zero; fails, leaving an empty text, when the
// buffer is too small.
int WINAPI GetTempFilePath(TempFileId id, char* buffer, int32_t size) {
  return Serve<int>("GetTempFilePath", {Dec(id), Hex(buffer), Dec(size)},
                    [&](Host& host, TempFileId& fileId) {
                      if (!buffer || size < 1) return 0;
                      buffer[0] = 0;
                      const TempFile* file = host.TempFiles().Find(id);
                      // The zero needs room as well: a path of 11 characters fits a buffer of 12
                      // but not of 11.
                      if (!file || file->path.size() + 1 > (size_t)size) return 0;
                      memcpy(buffer, file->path.c_str(), file->path.size() + 1);
                      fileId = id;
                      return 1;
                    });
}

int WINAPI RenameTempFile(const char* newPath, TempFileId* id) {
  return Serve<int>("RenameTempFile", {Text(newPath), id ? Dec(*id) : "(null)"},
                    [&](Host& host, TempFileId& fileId) {
                      if (!newPath || !id) return 0;
                      // A path with no zero within kMaxLoggedText bytes is refused, which also
                      // bounds how far the caller's memory is read here.
                      if (strnlen(newPath, kMaxLoggedText) == kMaxLoggedText) return 0;
                      // Set before the attempt, so a rename that fails still names its file.
                      fileId = *id;
                      return host.TempFiles().Rename(*id, Text(newPath)) ? 1 : 0;
                    });
}

int WINAPI ReleaseTempFile(TempFileId id) {
  return Serve<int>("ReleaseTempFile", {Dec(id)}, [&](Host& host, TempFileId& fileId) {
    fileId = id;
    return host.TempFiles().Release(id) ? 1 : 0;
  });
}

// The length must be that of the path text, and the context the one the
// host put into the record.
int WINAPI AttachOutputFile(uint32_t hostContext, TempFileId id, const char* path, int32_t length) {
  return Serve<int>("AttachOutputFile", {Hex(hostContext), Dec(id), Text(path), Dec(length)},
                    [&](Host& host, TempFileId& fileId) {
                      fileId = id;
                      if (!path || hostContext != kHostContext) return 0;
                      std::string text = Text(path);
                      // The length leaves out the zero: "tmp1.wmf" needs 8, and 9 is refused.
                      // Negative lengths are ruled out before the cast, which would turn them into
                      // huge values.
                      if (length < 0 || text.size() != (size_t)length) return 0;
                      return host.TempFiles().Attach(hostContext, id, text) ? 1 : 0;
                    });
}

}  // namespace

// Sets only the file entries; the other entries of the table are left as they are.
void FillFileServices(HostServices* services) {
  services->CreateTempFile = CreateTempFile;
  services->WriteTempFile = WriteTempFile;
  services->CloseTempFile = CloseTempFile;
  services->GetTempFilePath = GetTempFilePath;
  services->RenameTempFile = RenameTempFile;
  services->ReleaseTempFile = ReleaseTempFile;
  services->AttachOutputFile = AttachOutputFile;
}
