// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <string.h>

#include "filter_api/filter_entry.h"
#include "linked_filter_session.h"

namespace {

TEST(FilterEntry, CommandsOutsideTheTableTouchNothing) {
  for (uint32_t command : {0u, 2u, 4u, 5u, 7u, 8u, 9u, 10u, 11u, 12u, 100u, 0xFFFFFFFFu}) {
    FilterRecord record;
    // The pattern makes a write to any field visible to memcmp, and it fills the pointers with
    // values that nobody could follow.
    memset(&record, 0xA5, sizeof record);
    FilterRecord before = record;
    EXPECT_EQ(FilterEntry(command, &record), 1) << command;
    EXPECT_EQ(memcmp(&before, &record, sizeof record), 0) << command;
  }
}

TEST(FilterEntry, ReleaseWithNothingAttachedChangesNothing) {
  FilterRecord record{};
  // A palette size without a palette: release must go by the pointer and leave the number alone.
  record.paletteSize = 256;
  FilterRecord before = record;
  EXPECT_EQ(FilterEntry(CmdRelease, &record), 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
}

TEST(FilterEntry, ReleaseFreesPaletteAndExtraDataOnce) {
  // The 8-bit image brings a palette and the block brings extra data, so there are two things to
  // free. The second release below must find both pointers null and still return 1.
  EpsFixture fixture = MakeFixture(4, 3, 8);
  fixture.options.embeddedBlock = Bytes{1, 2, 3};
  LinkedFilterSession session(fixture.Write());
  ASSERT_EQ(session.GetInfo(), 1);
  ASSERT_EQ(session.Import(), 1);
  ASSERT_NE(session.record.palette, nullptr);
  ASSERT_NE(session.record.extraData, nullptr);
  EXPECT_EQ(session.Release(), 1);
  EXPECT_EQ(session.record.palette, nullptr);
  EXPECT_EQ(session.record.extraData, nullptr);
  EXPECT_EQ(session.Release(), 1);
}

}  // namespace
