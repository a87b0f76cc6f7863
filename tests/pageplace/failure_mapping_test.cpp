// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string.h>

#include "failure_mapping.h"

namespace {

struct MappingCase {
  // The system is in bits 16 to 23 and the code in the low 16 bits; the top byte is ignored.
  // 0x12030025 is therefore system 3, code 0x25 = 37, and expects the same status as Error(3, 37).
  uint32_t errorCode;
  int32_t status;
};

// The shift binds tighter than the or, so Error(3, 37) is 0x00030025. A code above 0xFFFF would
// run into the system, and a system above 255 into the ignored top byte.
uint32_t Error(uint32_t system, uint32_t code) { return system << 16 | code; }

int32_t MappedStatus(uint32_t errorCode) {
  FilterRecord record;
  // The status has to start at 0, because MapLibraryError keeps one that is already set and the
  // row would then not be tested.
  memset(&record, 0, sizeof record);
  MapLibraryError(errorCode, &record);
  return record.status;
}

// Needs no members: a case is complete in its parameter, and MappedStatus makes a fresh record for
// it.
class FailureMappingTable : public ::testing::TestWithParam<MappingCase> {};

TEST_P(FailureMappingTable, StoresTheStatusOfTheRow) {
  // On a mismatch the code is printed in hexadecimal, where system and code can be read off
  // directly: Error(13, 32) shows as 0xd0020.
  EXPECT_EQ(MappedStatus(GetParam().errorCode), GetParam().status)
      << std::hex << "error code 0x" << GetParam().errorCode;
}

// Every row, each of its listed codes, and samples of the catch-alls.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, FailureMappingTable,
    ::testing::Values(
        MappingCase{Error(0, 2), StatusNoMemory}, MappingCase{Error(0, 3), StatusCode24859},
        MappingCase{Error(0, 6), StatusCode24863}, MappingCase{Error(0, 1), StatusFailed},
        MappingCase{Error(0, 0), StatusFailed}, MappingCase{Error(0, 4), StatusFailed},
        MappingCase{Error(0, 0xFFFF), StatusFailed}, MappingCase{Error(1, 1), StatusCode24851},
        MappingCase{Error(1, 2), StatusCreateFile}, MappingCase{Error(1, 6), StatusCreateFile},
        MappingCase{Error(1, 7), StatusCreateFile}, MappingCase{Error(1, 22), StatusCreateFile},
        MappingCase{Error(1, 0), StatusReadError}, MappingCase{Error(1, 13), StatusReadError},
        MappingCase{Error(1, 21), StatusReadError}, MappingCase{Error(2, 0), StatusReadError},
        MappingCase{Error(2, 2), StatusReadError}, MappingCase{Error(2, 0xFFFF), StatusReadError},
        MappingCase{Error(3, 12), StatusUnsupported}, MappingCase{Error(3, 17), StatusCode24851},
        MappingCase{Error(3, 21), StatusCreateFile}, MappingCase{Error(3, 37), StatusNoMemory},
        MappingCase{Error(3, 39), StatusReadError}, MappingCase{Error(3, 40), StatusReadError},
        MappingCase{Error(3, 11), StatusReadError}, MappingCase{Error(3, 38), StatusReadError},
        MappingCase{Error(3, 0), StatusReadError}, MappingCase{Error(7, 0), StatusReadError},
        MappingCase{Error(7, 37), StatusReadError}, MappingCase{Error(10, 7), StatusCode24851},
        MappingCase{Error(10, 9), StatusCode24851}, MappingCase{Error(10, 15), StatusCode24851},
        MappingCase{Error(10, 8), StatusUnsupported}, MappingCase{Error(10, 0), StatusUnsupported},
        MappingCase{Error(13, 2), StatusCode24861}, MappingCase{Error(13, 3), StatusCode24861},
        MappingCase{Error(13, 39), StatusCode24861}, MappingCase{Error(13, 4), StatusCode24851},
        MappingCase{Error(13, 5), StatusCode24851}, MappingCase{Error(13, 11), StatusCode24851},
        MappingCase{Error(13, 15), StatusCode24851}, MappingCase{Error(13, 26), StatusCode24851},
        MappingCase{Error(13, 31), StatusCode24851}, MappingCase{Error(13, 8), StatusNoMemory},
        MappingCase{Error(13, 32), StatusCode24979}, MappingCase{Error(13, 33), StatusCode24979},
        MappingCase{Error(13, 1), StatusFailed}, MappingCase{Error(13, 40), StatusFailed},
        MappingCase{Error(13, 0), StatusFailed}, MappingCase{Error(4, 2), StatusFailed},
        MappingCase{Error(5, 1), StatusFailed}, MappingCase{Error(6, 6), StatusFailed},
        MappingCase{Error(8, 0), StatusFailed}, MappingCase{Error(9, 37), StatusFailed},
        MappingCase{Error(11, 7), StatusFailed}, MappingCase{Error(12, 39), StatusFailed},
        MappingCase{Error(14, 2), StatusFailed}, MappingCase{Error(100, 8), StatusFailed},
        MappingCase{Error(255, 2), StatusFailed}));

// The top byte is not part of the error: the same system and code map alike.
INSTANTIATE_TEST_SUITE_P(TopByteIgnored, FailureMappingTable,
                         ::testing::Values(MappingCase{0x12030025, StatusNoMemory},
                                           MappingCase{0xFF000002, StatusNoMemory},
                                           MappingCase{0x010D0020, StatusCode24979},
                                           MappingCase{0x80010016, StatusCreateFile},
                                           MappingCase{0x7F000001, StatusFailed}));

TEST(FailureMapping, KeepsAStatusAlreadySet) {
  // The table gives none of these codes StatusCreateFile, the status set beforehand, so an
  // overwrite would be noticed. They would otherwise give StatusFailed, StatusNoMemory,
  // StatusCode24979, StatusCode24851 and, for 0, StatusFailed.
  for (uint32_t errorCode : {Error(0, 1), Error(3, 37), Error(13, 32), Error(1, 1), 0u}) {
    FilterRecord record;
    memset(&record, 0, sizeof record);
    record.status = StatusCreateFile;
    MapLibraryError(errorCode, &record);
    EXPECT_EQ(record.status, StatusCreateFile);
  }
}

TEST(FailureMapping, TouchesNothingButTheStatus) {
  FilterRecord record, before;
  // A non-zero pattern, so that a stray write of zeros would also be seen.
  memset(&record, 0xA5, sizeof record);
  // Cleared before the copy is taken: the mapping needs a 0 here to store anything, and the copy
  // must hold the same 0 for the comparison at the end.
  record.status = 0;
  before = record;
  MapLibraryError(Error(3, 12), &record);
  EXPECT_EQ(record.status, StatusUnsupported);
  // Undoes the one change that is expected, so that the comparison can cover the whole record
  // without skipping a field.
  record.status = 0;
  EXPECT_EQ(memcmp(&record, &before, sizeof record), 0);
}

}  // namespace
