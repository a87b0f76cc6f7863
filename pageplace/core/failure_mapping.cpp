// SPDX-License-Identifier: GPL-2.0-or-later
#include "failure_mapping.h"

namespace {

// A set of library codes within one system; no values means any code.
struct CodeSet {
  // Six is the length of the longest list in the table. A shorter list leaves zeros behind, which
  // count keeps from matching code 0.
  uint16_t values[6];
  int count;
};

template <class... Values>
constexpr CodeSet Codes(Values... codes) {
  return CodeSet{{static_cast<uint16_t>(codes)...}, sizeof...(codes)};
}
constexpr CodeSet kAnyCode = {{}, 0};

struct ErrorMapping {
  uint8_t system;
  CodeSet codes;
  int32_t status;
};

// Rows are tried in order: the listed codes of a system before its catch-all.
constexpr ErrorMapping kMappings[] = {
    {0, Codes(2), StatusNoMemory},          {0, Codes(3), StatusCode24859},
    {0, Codes(6), StatusCode24863},         {0, kAnyCode, StatusFailed},
    {1, Codes(1), StatusCode24851},         {1, Codes(2, 6, 7, 22), StatusCreateFile},
    {1, kAnyCode, StatusReadError},         {2, kAnyCode, StatusReadError},
    {3, Codes(12), StatusUnsupported},      {3, Codes(17), StatusCode24851},
    {3, Codes(21), StatusCreateFile},       {3, Codes(37), StatusNoMemory},
    {3, kAnyCode, StatusReadError},         {7, kAnyCode, StatusReadError},
    {10, Codes(7, 9, 15), StatusCode24851}, {10, kAnyCode, StatusUnsupported},
    {13, Codes(2, 3, 39), StatusCode24861}, {13, Codes(4, 5, 11, 15, 26, 31), StatusCode24851},
    {13, Codes(8), StatusNoMemory},         {13, Codes(32, 33), StatusCode24979},
    {13, kAnyCode, StatusFailed},
};
// For systems without a row, such as 5; a system that ends in a kAnyCode row never gets here.
constexpr int32_t kOtherSystems = StatusFailed;

bool Contains(const CodeSet& set, uint16_t code) {
  // An empty set matches at once, which is why a kAnyCode row must stand last among the rows of
  // its system.
  if (set.count == 0) return true;
  for (int i = 0; i < set.count; ++i) {
    if (set.values[i] == code) return true;
  }
  return false;
}

// The first matching row decides: system 3 with code 37 gives StatusNoMemory, while code 40 passes
// the listed codes and gets StatusReadError from the catch-all.
int32_t StatusFor(uint8_t system, uint16_t code) {
  for (const ErrorMapping& row : kMappings) {
    if (row.system == system && Contains(row.codes, code)) return row.status;
  }
  return kOtherSystems;
}

}  // namespace

void MapLibraryError(uint32_t errorCode, FilterRecord* record) {
  if (record->status != 0) return;
  // The cast drops bits 24-31: 0x400D0008 gives system 13 and code 8, hence StatusNoMemory.
  uint8_t system = static_cast<uint8_t>(errorCode >> 16);
  uint16_t code = static_cast<uint16_t>(errorCode);
  record->status = StatusFor(system, code);
}
