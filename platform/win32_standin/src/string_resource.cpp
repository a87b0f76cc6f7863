// SPDX-License-Identifier: GPL-2.0-or-later
// LoadStringA: string tables are blocks of 16 counted UTF-16 strings; string
// id lives in block id / 16 + 1 at position id % 16.
#include <string.h>

#include "windows.h"

namespace {

const DWORD kStringsPerBlock = 16;

WORD WordAt(const BYTE* p) {
  WORD value;
  memcpy(&value, p, sizeof value);
  return value;
}

// Characters outside 8 bits have no narrow form here.
char Narrow(WORD c) { return c < 0x100 ? (char)c : '?'; }

// Finds string index in a block; false when the block is too short.
bool FindInBlock(const BYTE* block, DWORD size, UINT index, const BYTE** text, WORD* length) {
  DWORD offset = 0;
  for (UINT i = 0;; ++i) {
    if (size - offset < 2) return false;
    WORD count = WordAt(block + offset);
    offset += 2;
    if ((size - offset) / 2 < count) return false;
    if (i == index) {
      *text = block + offset;
      *length = count;
      return true;
    }
    offset += 2u * count;
  }
}

}  // namespace

int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  if (size == 0) return -1;
  if (!buffer || size < 0) return 0;
  buffer[0] = '\0';
  id = LOWORD(id);
  HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id / kStringsPerBlock + 1), RT_STRING);
  const BYTE* block = (const BYTE*)LockResource(LoadResource(module, resource));
  if (!block) return 0;
  const BYTE* text = nullptr;
  WORD length = 0;
  if (!FindInBlock(block, SizeofResource(module, resource), id % kStringsPerBlock, &text, &length))
    return 0;
  int copied = length < size - 1 ? length : size - 1;
  for (int i = 0; i < copied; ++i) buffer[i] = Narrow(WordAt(text + 2 * i));
  buffer[copied] = '\0';
  return copied;
}
