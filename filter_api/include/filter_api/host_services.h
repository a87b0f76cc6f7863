// SPDX-License-Identifier: GPL-2.0-or-later
// The host's table of services, reached through FilterRecord::services.
// Entries sit at fixed byte offsets; the bytes between them belong to the host.
// Plain C as well as C++, like the record header.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "filter_api/filter_record.h"

// The handle types of the entries: C++ code takes them with the rest of the
// target's platform; C needs only the multimedia header on Windows, since the
// stand-in's types came with the record header.
#if defined(__cplusplus)
#include "platform_win32.h"
#elif defined(_WIN32)
#include <windows.h>
#include <mmsystem.h>
#endif

typedef uint32_t TempFileId;

// One type serves the three entries that take just a record: ImportWithFilter, InfoWithFilter and
// ReleaseWithFilter.
typedef int(WINAPI* FilterServiceProc)(FilterRecord* record);
typedef int(WINAPI* GetHelpPathProc)(FilterRecord* record, char* buffer, int32_t size);
typedef int(WINAPI* AttachOutputFileProc)(uint32_t hostContext, TempFileId id, const char* path,
                                          int32_t length);
// Has two results: the multimedia file handle as the return value and the id through the pointer.
// Writing and closing take the handle, while attaching, asking for the path and releasing take the
// id, so a caller has to keep both.
typedef HMMIO(WINAPI* CreateTempFileProc)(TempFileId* id, uint32_t expectedSize);
typedef int(WINAPI* CloseTempFileProc)(HMMIO file);
typedef int(WINAPI* GetTempFilePathProc)(TempFileId id, char* buffer, int32_t size);
typedef int(WINAPI* ReleaseTempFileProc)(TempFileId id);
typedef int(WINAPI* ShowHelpProc)(HINSTANCE module, const char* helpPath, WPARAM wParam,
                                  LPARAM lParam, int32_t contextId);
// Takes the id by pointer, unlike GetTempFilePath and ReleaseTempFile, so the callee is able to
// change the caller's copy; later calls should use the value found in *id afterwards.
typedef int(WINAPI* RenameTempFileProc)(const char* newPath, TempFileId* id);
typedef int(WINAPI* WriteTempFileProc)(HMMIO file, const void* bytes, int32_t count);

enum { kHostServicesSize = 720 };

typedef struct HostServices {
  FilterServiceProc ImportWithFilter;     // 0
  uint8_t reserved4[4];                   // 4
  FilterServiceProc InfoWithFilter;       // 8
  FilterServiceProc ReleaseWithFilter;    // 12
  uint8_t reserved16[4];                  // 16
  GetHelpPathProc GetHelpPath;            // 20
  uint8_t reserved24[68];                 // 24
  AttachOutputFileProc AttachOutputFile;  // 92
  uint8_t reserved96[80];                 // 96
  CreateTempFileProc CreateTempFile;      // 176
  CloseTempFileProc CloseTempFile;        // 180
  GetTempFilePathProc GetTempFilePath;    // 184
  ReleaseTempFileProc ReleaseTempFile;    // 188
  uint8_t reserved192[16];                // 192
  ShowHelpProc ShowHelp;                  // 208
  uint8_t reserved212[4];                 // 212
  ShowHelpProc ShowContextHelp;           // 216
  uint8_t reserved220[444];               // 220
  RenameTempFileProc RenameTempFile;      // 664
  uint8_t reserved668[48];                // 668
  WriteTempFileProc WriteTempFile;        // 716
} HostServices;

FILTER_API_ASSERT(sizeof(HostServices) == kHostServicesSize);
FILTER_API_ASSERT(offsetof(HostServices, ImportWithFilter) == 0);
FILTER_API_ASSERT(offsetof(HostServices, InfoWithFilter) == 8);
FILTER_API_ASSERT(offsetof(HostServices, ReleaseWithFilter) == 12);
FILTER_API_ASSERT(offsetof(HostServices, GetHelpPath) == 20);
FILTER_API_ASSERT(offsetof(HostServices, AttachOutputFile) == 92);
FILTER_API_ASSERT(offsetof(HostServices, CreateTempFile) == 176);
FILTER_API_ASSERT(offsetof(HostServices, CloseTempFile) == 180);
FILTER_API_ASSERT(offsetof(HostServices, GetTempFilePath) == 184);
FILTER_API_ASSERT(offsetof(HostServices, ReleaseTempFile) == 188);
FILTER_API_ASSERT(offsetof(HostServices, ShowHelp) == 208);
FILTER_API_ASSERT(offsetof(HostServices, ShowContextHelp) == 216);
FILTER_API_ASSERT(offsetof(HostServices, RenameTempFile) == 664);
FILTER_API_ASSERT(offsetof(HostServices, WriteTempFile) == 716);
