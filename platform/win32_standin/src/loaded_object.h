// SPDX-License-Identifier: GPL-2.0-or-later
// What the dynamic loader knows about a loaded ELF object, and where one of
// its sections lies in memory.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "windows.h"

struct LoadedSegment {
  uintptr_t address;  // link-time address
  size_t fileSize;    // bytes backed by the file
};

struct LoadedObject {
  std::string path;
  uintptr_t bias;   // load address minus link-time address
  uintptr_t start;  // lowest and one past the highest loaded address
  uintptr_t end;
  std::vector<LoadedSegment> segments;
};

// Finds the object that has address inside one of its loaded segments.
bool FindLoadedObject(const void* address, LoadedObject* object);

// Finds a section by name in the object's file and returns its loaded bytes.
// The section must be allocated and lie inside a file-backed loaded segment.
bool FindLoadedSection(const LoadedObject& object, const char* name, const BYTE** data,
                       size_t* size);
