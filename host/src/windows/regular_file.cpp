// SPDX-License-Identifier: GPL-2.0-or-later
// Regular files read and mapped with the Win32 calls: CreateFileA, and
// CreateFileMappingA with MapViewOfFile.
#include "host/system_message.h"
#include "host_platform.h"
#include "platform_win32.h"

namespace {

std::string Reason(const std::string& path, DWORD code) {
  return path + ": " + SystemMessage(code);
}

// Opens path for reading if it is a regular file of at most maxSize bytes.
// A folder does not open without backup semantics; a pipe, console or
// device opens, and is refused by its type before anything is read.
HANDLE OpenRegularFile(const std::string& path, uint64_t maxSize, size_t* size,
                       std::string* error) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DWORD code = GetLastError();
    DWORD attributes = GetFileAttributesA(path.c_str());
    bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    *error = folder ? path + ": not a regular file" : Reason(path, code);
    return nullptr;
  }
  LARGE_INTEGER length;
  if (GetFileType(file) != FILE_TYPE_DISK) {
    *error = path + ": not a regular file";
  } else if (!GetFileSizeEx(file, &length)) {
    *error = Reason(path, GetLastError());
  } else if (uint64_t(length.QuadPart) > maxSize) {
    *error = path + ": larger than " + std::to_string(maxSize) + " bytes";
  } else {
    *size = size_t(length.QuadPart);
    return file;
  }
  CloseHandle(file);
  return nullptr;
}

bool ReadAll(HANDLE file, uint8_t* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    DWORD chunk = DWORD(size - done < (1u << 30) ? size - done : (1u << 30)), got = 0;
    if (!ReadFile(file, out + done, chunk, &got, nullptr) || got == 0) return false;
    done += got;
  }
  return true;
}

// The view stays valid when both handles are closed.
bool MapFile(HANDLE file, size_t size, FileMapping* mapping) {
  HANDLE section = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
  if (!section) return false;
  void* address = MapViewOfFile(section, FILE_MAP_READ, 0, 0, size);
  CloseHandle(section);
  if (!address) return false;
  mapping->address = static_cast<const uint8_t*>(address);
  mapping->size = size;
  return true;
}

}  // namespace

bool MapRegularFile(const std::string& path, uint64_t maxSize, FileMapping* mapping,
                    std::string* error) {
  size_t size = 0;
  HANDLE file = OpenRegularFile(path, maxSize, &size, error);
  if (!file) return false;
  bool ok = size == 0 || MapFile(file, size, mapping);
  if (!ok) *error = Reason(path, GetLastError());
  CloseHandle(file);
  return ok;
}

// SetEndOfFile fails while a view of the file is mapped.
bool MappingLostBytes(const FileMapping&) { return false; }

void UnmapFile(FileMapping* mapping) {
  if (!mapping->address) return;
  UnmapViewOfFile(mapping->address);
  *mapping = FileMapping{};
}

bool ReadRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>* bytes,
                     std::string* error) {
  size_t size = 0;
  HANDLE file = OpenRegularFile(path, maxSize, &size, error);
  if (!file) return false;
  bytes->resize(size);
  bool ok = ReadAll(file, bytes->data(), size);
  if (!ok) *error = path + ": read failed";
  CloseHandle(file);
  return ok;
}
