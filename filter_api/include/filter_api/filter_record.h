// SPDX-License-Identifier: GPL-2.0-or-later
// The host filter interface: the 688-byte record passed to every command,
// command codes, request flags, status codes and the two callbacks. It is
// the binary interface, so it stays plain C as well as C++: fixed-width
// types, plain enumerations, and of the platform only the types RECT, HWND
// and WINAPI.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#include <windef.h>
#else
#include "win32_types.h"
#endif

// A layout check that holds in C and in C++.
#ifdef __cplusplus
#define FILTER_API_ASSERT(condition) static_assert(condition, #condition)
#else
// C11 spells the check _Static_assert. The condition's own text becomes the message, so a failed
// build names the field that moved.
#define FILTER_API_ASSERT(condition) _Static_assert(condition, #condition)
#endif

// The values are part of the binary interface and have gaps, so a code keeps its number whatever
// is added around it.
enum FilterCommand {
  CmdImport = 1,
  CmdGetInfo = 3,
  CmdRelease = 6,
  CmdOptions = 10,
};

// Each flag is one distinct bit, so requests combine with | in FilterRecord::flags and are tested
// with &; preview plus scaling, for instance, is 0x40 | 0x800 = 0x840.
enum FilterFlag {
  FlagNoDialog = 0x4,
  FlagBit5 = 0x20,
  FlagPreview = 0x40,
  FlagBit7 = 0x80,
  FlagScaleToFrame = 0x800,
};

// Zero is not in the table. A value added here also needs its case in FilterStatusName, or it is
// reported as unknown.
enum FilterStatus {
  StatusFailed = 1,
  StatusOutputPath = 24848,
  StatusNoMemory = 24849,
  StatusCode24851 = 24851,
  StatusCreateFile = 24852,
  StatusUnsupported = 24853,
  StatusNotRecognized = 24854,
  StatusReadError = 24855,
  StatusCode24859 = 24859,
  StatusCode24861 = 24861,
  StatusCode24863 = 24863,
  StatusLibraryInit = 24867,
  StatusCode24979 = 24979,
};

// Host filter ids used by the filters.
enum HostFilterId {
  HostFilterTiff = 772,
  HostFilterWmf = 1294,
  HostFilterPageplace = 1314,
};

// Declared ahead because the two types refer to each other: the service table's entries take a
// FilterRecord*, while the record needs no more than a pointer to the table. Code that calls a
// service must include host_services.h for the full type.
typedef struct HostServices HostServices;

// WINAPI is part of the pointer type: on 32-bit Windows the called function removes its arguments
// from the stack, so a callback defined with another convention would leave the stack unbalanced.
typedef int(WINAPI* PutRowsProc)(void* data, int32_t firstRow, int32_t zero, int32_t rowCount,
                                 int32_t width, int32_t bytesPerRow, int32_t percent,
                                 uint32_t userData);
typedef void(WINAPI* ProgressProc)(int32_t percent, uint32_t progressData);

// An enumerator rather than a const int, because C does not accept a const variable in
// _Static_assert.
enum { kFilterRecordSize = 688 };

// Bytes marked reserved belong to the host: filters neither read nor write
// them, and a record built by a filter zero-fills them.
typedef struct FilterRecord {
  // The number behind each field is its byte offset. The layout holds only where pointers take 4
  // bytes, so a 64-bit build stops at the checks below.
  int32_t recordSize;         // 0
  uint32_t flags;             // 4
  uint8_t reserved8[4];       // 8
  int32_t infoA;              // 12
  int32_t infoB;              // 16
  uint8_t reserved20[4];      // 20
  int32_t width;              // 24
  int32_t height;             // 28
  int32_t bitsPerPixel;       // 32
  int32_t rowBitsPerPixel;    // 36
  int32_t xResolution;        // 40
  int32_t yResolution;        // 44
  int32_t infoC;              // 48
  // With a 4-byte pointer at 52 the next field starts at 56; an 8-byte pointer would move
  // everything behind it.
  char* filePath;             // 52
  uint8_t reserved56[12];     // 56
  uint8_t* fileData;          // 68
  uint8_t reserved72[4];      // 72
  uint32_t importResult;      // 76
  uint8_t reserved80[16];     // 80
  // Four 32-bit edges take 16 bytes, from 96 up to filterId at 112.
  RECT frameRect;             // 96
  int32_t filterId;           // 112
  int32_t status;             // 116
  uint8_t reserved120[4];     // 120
  int32_t paletteSize;        // 124
  uint8_t* palette;           // 128
  uint32_t fileSize;          // 132
  void* tempFileRef;          // 136
  uint8_t reserved140[36];    // 140
  int32_t infoD;              // 176
  uint8_t reserved180[8];     // 180
  void* extraData;            // 188
  uint8_t reserved192[8];     // 192
  HWND parentWindow;          // 200
  uint8_t reserved204[40];    // 204
  uint32_t hostContext;       // 244
  // This field and progressData have the type of the last parameter of PutRowsProc and
  // ProgressProc, so either passes to its callback without conversion.
  uint32_t userData;          // 248
  uint32_t progressData;      // 252
  uint8_t reserved256[4];     // 256
  HostServices* services;     // 260
  uint8_t reserved264[80];    // 264
  ProgressProc progressProc;  // 344
  uint8_t reserved348[44];    // 348
  PutRowsProc putRowsProc;    // 392
  // The tail brings the record to its full size: 396 + 292 = 688.
  uint8_t reserved396[292];   // 396
} FilterRecord;

// The size alone would not reveal two swapped fields of equal width, so each named field has its
// offset checked too. A reserved array of the wrong length shows up in the offset of the next
// named field, or in the size for the last one.
FILTER_API_ASSERT(sizeof(FilterRecord) == kFilterRecordSize);
FILTER_API_ASSERT(offsetof(FilterRecord, recordSize) == 0);
FILTER_API_ASSERT(offsetof(FilterRecord, flags) == 4);
FILTER_API_ASSERT(offsetof(FilterRecord, infoA) == 12);
FILTER_API_ASSERT(offsetof(FilterRecord, infoB) == 16);
FILTER_API_ASSERT(offsetof(FilterRecord, width) == 24);
FILTER_API_ASSERT(offsetof(FilterRecord, height) == 28);
FILTER_API_ASSERT(offsetof(FilterRecord, bitsPerPixel) == 32);
FILTER_API_ASSERT(offsetof(FilterRecord, rowBitsPerPixel) == 36);
FILTER_API_ASSERT(offsetof(FilterRecord, xResolution) == 40);
FILTER_API_ASSERT(offsetof(FilterRecord, yResolution) == 44);
FILTER_API_ASSERT(offsetof(FilterRecord, infoC) == 48);
FILTER_API_ASSERT(offsetof(FilterRecord, filePath) == 52);
FILTER_API_ASSERT(offsetof(FilterRecord, fileData) == 68);
FILTER_API_ASSERT(offsetof(FilterRecord, importResult) == 76);
FILTER_API_ASSERT(offsetof(FilterRecord, frameRect) == 96);
FILTER_API_ASSERT(offsetof(FilterRecord, filterId) == 112);
FILTER_API_ASSERT(offsetof(FilterRecord, status) == 116);
FILTER_API_ASSERT(offsetof(FilterRecord, paletteSize) == 124);
FILTER_API_ASSERT(offsetof(FilterRecord, palette) == 128);
FILTER_API_ASSERT(offsetof(FilterRecord, fileSize) == 132);
FILTER_API_ASSERT(offsetof(FilterRecord, tempFileRef) == 136);
FILTER_API_ASSERT(offsetof(FilterRecord, infoD) == 176);
FILTER_API_ASSERT(offsetof(FilterRecord, extraData) == 188);
FILTER_API_ASSERT(offsetof(FilterRecord, parentWindow) == 200);
FILTER_API_ASSERT(offsetof(FilterRecord, hostContext) == 244);
FILTER_API_ASSERT(offsetof(FilterRecord, userData) == 248);
FILTER_API_ASSERT(offsetof(FilterRecord, progressData) == 252);
FILTER_API_ASSERT(offsetof(FilterRecord, services) == 260);
FILTER_API_ASSERT(offsetof(FilterRecord, progressProc) == 344);
FILTER_API_ASSERT(offsetof(FilterRecord, putRowsProc) == 392);

// The one export of each filter library.
typedef int(WINAPI* FilterEntryProc)(uint32_t command, FilterRecord* record);

// Name of a status code as the table gives it, or null for other values.
static inline const char* FilterStatusName(int32_t status) {
  // The switch is on an int32_t and not on the enumeration, so compilers do not warn when an
  // enumerator has no case. The names returned are literals: they stay valid and must not be
  // freed.
  switch (status) {
    case StatusFailed:
      return "StatusFailed";
    case StatusOutputPath:
      return "StatusOutputPath";
    case StatusNoMemory:
      return "StatusNoMemory";
    case StatusCode24851:
      return "StatusCode24851";
    case StatusCreateFile:
      return "StatusCreateFile";
    case StatusUnsupported:
      return "StatusUnsupported";
    case StatusNotRecognized:
      return "StatusNotRecognized";
    case StatusReadError:
      return "StatusReadError";
    case StatusCode24859:
      return "StatusCode24859";
    case StatusCode24861:
      return "StatusCode24861";
    case StatusCode24863:
      return "StatusCode24863";
    case StatusLibraryInit:
      return "StatusLibraryInit";
    case StatusCode24979:
      return "StatusCode24979";
    // Zero and codes between the listed ones, such as 24850, end here, so a caller must check for
    // null before printing the name.
    default:
      return NULL;
  }
}
