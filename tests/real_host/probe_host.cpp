// SPDX-License-Identifier: GPL-2.0-or-later
#include "probe_host.h"

#include <float.h>
#include <locale.h>
#include <psapi.h>
#include <stdlib.h>
#include <string.h>

#include "filter_api/host_services.h"

namespace {

// The host's temporary files: a few at a time, as one placement needs.
struct TempFile {
  bool used;
  HMMIO handle;
  char path[MAX_PATH];
};
TempFile tempFiles[4];
uint64_t lastOutputBytes = 0;
std::string lastBoundingBox;

TempFile* FindTempFile(TempFileId id) {
  if (id == 0 || id > sizeof tempFiles / sizeof tempFiles[0] || !tempFiles[id - 1].used)
    return nullptr;
  return &tempFiles[id - 1];
}

HMMIO WINAPI CreateTempFile(TempFileId* id, uint32_t) {
  for (TempFileId n = 1; n <= sizeof tempFiles / sizeof tempFiles[0]; ++n) {
    TempFile& file = tempFiles[n - 1];
    if (file.used) continue;
    char folder[MAX_PATH];
    if (!GetTempPathA(sizeof folder, folder) || !GetTempFileNameA(folder, "prb", 0, file.path))
      return nullptr;
    file.handle = mmioOpenA(file.path, nullptr, MMIO_CREATE | MMIO_WRITE);
    if (!file.handle) {
      DeleteFileA(file.path);
      return nullptr;
    }
    file.used = true;
    *id = n;
    return file.handle;
  }
  return nullptr;
}

int WINAPI CloseTempFile(HMMIO handle) {
  for (TempFile& file : tempFiles)
    if (file.used && file.handle == handle) {
      mmioClose(handle, 0);
      file.handle = nullptr;
      return 1;
    }
  return 0;
}

int WINAPI WriteTempFile(HMMIO handle, const void* bytes, int32_t count) {
  return mmioWrite(handle, static_cast<const char*>(bytes), count) == count;
}

int WINAPI GetTempFilePath(TempFileId id, char* buffer, int32_t size) {
  TempFile* file = FindTempFile(id);
  if (!file || size <= 0 || strlen(file->path) >= size_t(size)) return 0;
  strcpy(buffer, file->path);
  return 1;
}

// The %%BoundingBox line among the first bytes of the file at path.
std::string BoundingBoxOf(const char* path) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  char head[4096];
  DWORD read = 0;
  BOOL done = ReadFile(file, head, sizeof head, &read, nullptr);
  CloseHandle(file);
  if (!done) return {};
  std::string text(head, read);
  size_t start = text.find("%%BoundingBox:");
  if (start == std::string::npos) return {};
  return text.substr(start, text.find('\n', start) - start);
}

int WINAPI ReleaseTempFile(TempFileId id) {
  TempFile* file = FindTempFile(id);
  if (!file) return 0;
  if (file->handle) mmioClose(file->handle, 0);
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  if (GetFileAttributesExA(file->path, GetFileExInfoStandard, &attributes))
    lastOutputBytes = (uint64_t(attributes.nFileSizeHigh) << 32) | attributes.nFileSizeLow;
  lastBoundingBox = BoundingBoxOf(file->path);
  DeleteFileA(file->path);
  *file = {};
  return 1;
}

int WINAPI AttachOutputFile(uint32_t, TempFileId id, const char*, int32_t) {
  return FindTempFile(id) != nullptr;
}

int WINAPI RenameTempFile(const char*, TempFileId*) { return 0; }
int WINAPI NoFilter(FilterRecord*) { return 0; }
int WINAPI NoHelpPath(FilterRecord*, char* buffer, int32_t size) {
  if (size > 0) buffer[0] = 0;
  return 0;
}
int WINAPI NoHelp(HINSTANCE, const char*, WPARAM, LPARAM, int32_t) { return 0; }

HostServices MakeServices() {
  HostServices services = {};
  services.ImportWithFilter = NoFilter;
  services.InfoWithFilter = NoFilter;
  services.ReleaseWithFilter = NoFilter;
  services.GetHelpPath = NoHelpPath;
  services.AttachOutputFile = AttachOutputFile;
  services.CreateTempFile = CreateTempFile;
  services.CloseTempFile = CloseTempFile;
  services.GetTempFilePath = GetTempFilePath;
  services.ReleaseTempFile = ReleaseTempFile;
  services.ShowHelp = NoHelp;
  services.ShowContextHelp = NoHelp;
  services.RenameTempFile = RenameTempFile;
  services.WriteTempFile = WriteTempFile;
  return services;
}
HostServices services = MakeServices();

int WINAPI CountRows(void*, int32_t firstRow, int32_t, int32_t rowCount, int32_t, int32_t, int32_t,
                     uint32_t userData) {
  auto* placement = reinterpret_cast<Placement*>(uintptr_t(userData));
  if (firstRow + rowCount > placement->rows) placement->rows = firstRow + rowCount;
  return 1;
}

void WINAPI IgnoreProgress(int32_t, uint32_t) {}

// Calls entry with the stack 4 bytes past a 16-byte boundary at the
// callee's first instruction, as code that keeps only 4-byte alignment
// calls it. The entry is stdcall; the stack is restored from esi all the
// same.
int CallAlignedTo4(FilterEntryProc entry, uint32_t command, FilterRecord* record) {
  int result;
  void* scratchC;
  uint32_t scratchD;
  __asm__ volatile(
      "mov %%esp, %%esi\n\t"
      "and $-16, %%esp\n\t"
      "sub $4, %%esp\n\t"
      "push %%eax\n\t"
      "push %%edx\n\t"
      "call *%%ecx\n\t"
      "mov %%esi, %%esp\n\t"
      : "=a"(result), "=c"(scratchC), "=d"(scratchD)
      : "0"(record), "1"(entry), "2"(command)
      : "esi", "memory", "cc");
  return result;
}

// The input as the host hands it over: its bytes in memory beside its path.
struct InputBytes {
  uint8_t* data = nullptr;
  uint32_t size = 0;
};

InputBytes ReadInput(const std::string& path) {
  InputBytes input;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return input;
  DWORD size = GetFileSize(file, nullptr);
  DWORD read = 0;
  if (size != INVALID_FILE_SIZE && size > 0) input.data = static_cast<uint8_t*>(malloc(size));
  if (input.data && ReadFile(file, input.data, size, &read, nullptr) && read == size) {
    input.size = size;
  } else {
    free(input.data);
    input.data = nullptr;
  }
  CloseHandle(file);
  return input;
}

void NewRecord(FilterRecord* record, char* path, const InputBytes& input, Placement* placement) {
  memset(record, 0, sizeof *record);
  record->recordSize = kFilterRecordSize;
  record->filePath = path;
  record->fileData = input.data;
  record->fileSize = input.size;
  record->services = &services;
  record->putRowsProc = CountRows;
  record->progressProc = IgnoreProgress;
  record->userData = uint32_t(uintptr_t(placement));
  record->flags = FlagNoDialog;
}

// Wine answers the handle count and the private bytes with zero; these walks
// count what Windows would report: every handle the process can query, and
// every committed page of private memory.
uint32_t CountHandlesByProbing() {
  constexpr uintptr_t kHighestHandle = 1 << 18;
  uint32_t count = 0;
  DWORD flags;
  for (uintptr_t value = 4; value <= kHighestHandle; value += 4)
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
  return count;
}

uint64_t CountPrivateCommittedBytes() {
  uint64_t bytes = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* address = nullptr;
       VirtualQuery(address, &region, sizeof region) == sizeof region;
       address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
    if (static_cast<const char*>(region.BaseAddress) + region.RegionSize <= address) break;
  }
  return bytes;
}

}  // namespace

void EnterHostEnvironment() {
  // A German locale, whose decimal comma the shared run-time library's
  // printf then writes.
  if (!setlocale(LC_ALL, "German_Germany.1252")) setlocale(LC_ALL, "de-DE");
  // The control word such a host's start-up code sets: 53-bit precision,
  // every exception masked.
  _controlfp(_PC_53, _MCW_PC);
}

ProcessUsage MeasureProcess() {
  ProcessUsage usage = {};
  DWORD handles = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &handles)) usage.handles = handles;
  if (usage.handles == 0) usage.handles = CountHandlesByProbing();
  PROCESS_MEMORY_COUNTERS_EX counters = {};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(GetCurrentProcess(),
                           reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters))
    usage.privateBytes = counters.PrivateUsage;
  if (usage.privateBytes == 0) usage.privateBytes = CountPrivateCommittedBytes();
  return usage;
}

ProbeHost::ProbeHost(const std::string& filterPath) {
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(filterPath.c_str(), sizeof full, full, nullptr);
  if (length == 0 || length >= sizeof full) return;
  module_ = LoadLibraryA(full);
  if (!module_) return;
  entry_ = reinterpret_cast<FilterEntryProc>(
      reinterpret_cast<void*>(GetProcAddress(module_, "FilterEntry")));
}

ProbeHost::~ProbeHost() {
  if (module_) FreeLibrary(module_);
}

Placement ProbeHost::Place(const std::string& inputPath) {
  Placement placement;
  if (!entry_) return placement;
  InputBytes input = ReadInput(inputPath);
  std::string path = inputPath;
  FilterRecord record;
  NewRecord(&record, path.data(), input, &placement);
  placement.infoAnswer = CallAlignedTo4(entry_, CmdGetInfo, &record);
  if (placement.infoAnswer) {
    record.frameRect = {0, 0, record.width, record.height};
    lastOutputBytes = 0;
    lastBoundingBox.clear();
    placement.importAnswer = CallAlignedTo4(entry_, CmdImport, &record);
  }
  placement.status = record.status;
  CallAlignedTo4(entry_, CmdRelease, &record);
  placement.outputBytes = lastOutputBytes;
  placement.boundingBox = lastBoundingBox;
  free(input.data);
  return placement;
}
