// SPDX-License-Identifier: GPL-2.0-or-later
// Parsing of the .res format. Each entry is a DWORD data size, a DWORD
// header size, the type and the name (0xFFFF and a number, or a zero-ended
// UTF-16 string), padding to a DWORD, then DataVersion (DWORD), MemoryFlags
// (WORD), LanguageId (WORD), Version and Characteristics (DWORDs). The data
// follows the header and is padded to a DWORD. The image starts with an
// empty entry of type 0.
#include "resource_table.h"

#include <string.h>

namespace {

const size_t kFixedTailSize = 16;
const size_t kMinHeaderSize = 8 + 4 + 4 + kFixedTailSize;
const WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

WORD WordAt(const BYTE* p) {
  WORD value;
  memcpy(&value, p, sizeof value);
  return value;
}

DWORD DwordAt(const BYTE* p) {
  DWORD value;
  memcpy(&value, p, sizeof value);
  return value;
}

size_t AlignToDword(size_t offset) { return (offset + 3) & ~(size_t)3; }

// Reads a type or name at *pos, never past end.
bool ReadId(const BYTE* bytes, size_t end, size_t* pos, ResourceId* id) {
  if (end - *pos < 2) return false;
  if (WordAt(bytes + *pos) == 0xFFFF) {
    if (end - *pos < 4) return false;
    *id = ResourceId{true, WordAt(bytes + *pos + 2), {}};
    *pos += 4;
    return true;
  }
  *id = ResourceId{false, 0, {}};
  for (;;) {
    if (end - *pos < 2) return false;
    char16_t c = WordAt(bytes + *pos);
    *pos += 2;
    if (c == 0) return true;
    id->text.push_back(c);
  }
}

// Reads the entry at *pos and moves *pos to the next one.
bool ReadEntry(const BYTE* bytes, size_t size, size_t* pos, ResourceEntry* entry) {
  size_t start = *pos;
  if (size - start < 8) return false;
  DWORD dataSize = DwordAt(bytes + start);
  DWORD headerSize = DwordAt(bytes + start + 4);
  if (headerSize < kMinHeaderSize || headerSize > size - start) return false;
  size_t headerEnd = start + headerSize;
  size_t field = start + 8;
  if (!ReadId(bytes, headerEnd, &field, &entry->type)) return false;
  if (!ReadId(bytes, headerEnd, &field, &entry->name)) return false;
  field = AlignToDword(field);
  if (field > headerEnd || headerEnd - field < kFixedTailSize) return false;
  if (dataSize > size - headerEnd) return false;
  entry->language = WordAt(bytes + field + 6);
  entry->data = bytes + headerEnd;
  entry->size = dataSize;
  size_t next = AlignToDword(headerEnd + dataSize);
  *pos = next < size ? next : size;
  return true;
}

bool IsLeadingEmptyEntry(const ResourceEntry& entry) {
  return entry.type.isNumber && entry.type.number == 0 && entry.size == 0;
}

char16_t UpperAscii(char16_t c) { return (c >= 'a' && c <= 'z') ? (char16_t)(c - 'a' + 'A') : c; }

// "#123" names the number 123; anything else after '#' names nothing.
bool ParseHashNumber(const char* text, WORD* number) {
  if (!text[1]) return false;
  unsigned long value = 0;
  for (const char* p = text + 1; *p; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + (unsigned long)(*p - '0');
    if (value > 0xFFFF) return false;
  }
  *number = (WORD)value;
  return true;
}

bool IdMatches(const ResourceId& id, LPCSTR query) {
  WORD number;
  if (IS_INTRESOURCE(query)) return id.isNumber && id.number == (WORD)(uintptr_t)query;
  if (query[0] == '#') return ParseHashNumber(query, &number) && id.isNumber && id.number == number;
  if (id.isNumber || id.text.size() != strlen(query)) return false;
  for (size_t i = 0; i < id.text.size(); ++i)
    if (UpperAscii(id.text[i]) != UpperAscii((unsigned char)query[i])) return false;
  return true;
}

int LanguageRank(WORD language) {
  if (language == LANG_NEUTRAL) return 0;
  if (language == kEnglishUs) return 1;
  return 2;
}

}  // namespace

bool ParseResources(const BYTE* bytes, size_t size, ResourceTable* table) {
  size_t pos = 0;
  while (pos < size) {
    ResourceEntry entry;
    if (!ReadEntry(bytes, size, &pos, &entry)) return false;
    if (!IsLeadingEmptyEntry(entry)) table->push_back(entry);
  }
  return true;
}

const ResourceEntry* FindResourceEntry(const ResourceTable& table, LPCSTR type, LPCSTR name,
                                       WORD language) {
  const ResourceEntry* best = nullptr;
  for (const ResourceEntry& entry : table) {
    if (!IdMatches(entry.type, type) || !IdMatches(entry.name, name)) continue;
    if (language != LANG_NEUTRAL) {
      if (entry.language == language) return &entry;
    } else if (!best || LanguageRank(entry.language) < LanguageRank(best->language)) {
      best = &entry;
    }
  }
  return best;
}
