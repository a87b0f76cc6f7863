// SPDX-License-Identifier: GPL-2.0-or-later
// The one export of each filter library: the host calls it by name with a
// command code and the record.
#pragma once

#include <stdint.h>

#include "filter_api/filter_record.h"

// On Linux the definition is the library's one visible symbol, and a linker
// version script keeps it the only export. On Windows a .def file exports it
// under its plain name: dllexport on a stdcall function would export the
// decorated FilterEntry@8 as well.
#ifdef _WIN32
#define FILTER_EXPORT
#else
#define FILTER_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

FILTER_EXPORT int WINAPI FilterEntry(uint32_t command, FilterRecord* record);

#ifdef __cplusplus
}
#endif
