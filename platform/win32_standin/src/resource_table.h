// SPDX-License-Identifier: GPL-2.0-or-later
// The resources of one module, parsed from the bytes of a compiled .res
// script: a list of entries that point into those bytes.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "windows.h"

// A resource type or name: a 16-bit number or a UTF-16 string.
struct ResourceId {
  bool isNumber;
  WORD number;
  std::u16string text;
};

// One resource; an HRSRC points at one of these.
struct HRSRC__ {
  ResourceId type;
  ResourceId name;
  WORD language;
  const BYTE* data;
  DWORD size;
};
typedef HRSRC__ ResourceEntry;
typedef std::vector<ResourceEntry> ResourceTable;

// Appends the entries of a .res image to table. Every size and offset is
// checked against the image; parsing stops at the first damaged entry, keeps
// the entries before it and returns false.
bool ParseResources(const BYTE* bytes, size_t size, ResourceTable* table);

// type and name are numbers (MAKEINTRESOURCEA), "#123", or strings compared
// without regard to ASCII letter case. LANG_NEUTRAL takes any language,
// preferring neutral, then US English, then the first in the table.
const ResourceEntry* FindResourceEntry(const ResourceTable& table, LPCSTR type, LPCSTR name,
                                       WORD language);
