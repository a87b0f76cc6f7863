// SPDX-License-Identifier: GPL-2.0-or-later
#include "preview_extract.h"

#include "eps_stream.h"
#include "filter_api/host_services.h"
#include "platform_win32.h"

namespace {

// Writes the section and gets the file's path; the handle is closed on
// every way out.
bool WriteSection(HostServices* services, HMMIO file, TempFileId id, const uint8_t* bytes,
                  uint32_t length, char* path, size_t size) {
  if (length > INT32_MAX || size > INT32_MAX ||
      !services->WriteTempFile(file, bytes, static_cast<int32_t>(length))) {
    services->CloseTempFile(file);
    return false;
  }
  int found = services->GetTempFilePath(id, path, static_cast<int32_t>(size));
  services->CloseTempFile(file);
  return found != 0;
}

// The path with its extension replaced, or added when it has none; fails
// when a part or the joined path does not fit.
bool ReplaceExtension(char* path, size_t size, const char* extension) {
  char drive[_MAX_DRIVE], dir[_MAX_DIR], name[_MAX_FNAME], oldExtension[_MAX_EXT];
  if (_splitpath_s(path, drive, sizeof drive, dir, sizeof dir, name, sizeof name, oldExtension,
                   sizeof oldExtension) != 0)
    return false;
  return _makepath_s(path, size, drive, dir, name, extension) == 0;
}

}  // namespace

int ExtractPreview(HostServices* services, const CPEPSStream& stream, char* path, size_t size) {
  const uint8_t* section;
  uint32_t length;
  if (!services || stream.Preview() == PreviewNone) return 0;
  if (!stream.GetPreviewSection(&section, &length)) return 0;
  TempFileId id = 0;
  HMMIO file = services->CreateTempFile(&id, length);
  if (!file) return 0;
  const char* extension = stream.Preview() == PreviewTiff ? ".TIF" : ".WMF";
  if (WriteSection(services, file, id, section, length, path, size) &&
      ReplaceExtension(path, size, extension) && services->RenameTempFile(path, &id))
    return 1;
  services->ReleaseTempFile(id);
  return 0;
}
