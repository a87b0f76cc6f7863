// SPDX-License-Identifier: GPL-2.0-or-later
// Every fixture cut at every length of its header and through its data, and
// spoilt in various ways, goes through the info and import commands. The
// bytes lie in an exactly-sized block, so the sanitizer build reports any
// read at or beyond their end.
#include <gtest/gtest.h>

#include <set>

#include "linked_filter_session.h"

namespace {

// Feeds damaged files to the info and import commands and checks that whatever happens ends in one
// of the statuses listed here. The tests differ only in how they spoil their input: by cutting it,
// overwriting bytes, inserting extreme numbers or leaving little but markers. Each result goes to
// Exercise, which runs it through fresh sessions, so no state passes from one input to the next.
const std::set<int32_t> kStatuses = {0, StatusNoMemory, StatusUnsupported, StatusNotRecognized,
                                     StatusReadError};

// Info must return 1 exactly when it leaves status 0. The import's return value goes unchecked,
// because an import may fail and still leave status 0, as it does when the data ends early. The
// second session repeats both commands with a small frame set.
void Exercise(const Bytes& file, const std::string& what) {
  {
    LinkedFilterSession session(file);
    int info = session.GetInfo();
    EXPECT_TRUE(kStatuses.count(session.record.status)) << what;
    EXPECT_EQ(info == 1, session.record.status == 0) << what;
    session.Import();
    EXPECT_TRUE(kStatuses.count(session.record.status)) << what;
  }
  LinkedFilterSession cropped(file);
  cropped.SetFrame(1, 1, 3, 2);
  cropped.GetInfo();
  cropped.Import();
  EXPECT_TRUE(kStatuses.count(cropped.record.status)) << what;
}

TEST(Robustness, EveryCutOfEveryFixture) {
  for (const EpsFixture& fixture : EpsCatalogue()) {
    Bytes file = fixture.Write();
    size_t header = HeaderLength(file);
    // Lengths grow by one until 64 bytes past the header, then by seven: with a 500-byte header
    // they run 0 to 564, then 571, 578 and so on. Length 0 is the empty file.
    for (size_t length = 0; length <= file.size(); length += length < header + 64 ? 1 : 7)
      Exercise(Bytes(file.begin(), file.begin() + length),
               fixture.name + " cut at " + std::to_string(length));
  }
}

// A fixed sequence of byte positions, spread over the whole file.
size_t Position(size_t i, size_t size) { return (i * 2654435761u) % size; }

TEST(Robustness, SpoiltBytesInEveryFixture) {
  const uint8_t spoilers[] = {0x00, 0xFF, '\r', '\n', ' ', '9', '-', 'z'};
  for (const EpsFixture& fixture : EpsCatalogue()) {
    Bytes file = fixture.Write();
    for (size_t i = 0; i < 96; ++i) {
      Bytes spoilt = file;
      size_t at = Position(i, file.size());
      // Eight spoilers over 96 rounds put each value at 12 computed positions. Round 0 hits
      // position 0, so the first byte becomes 0x00.
      spoilt[at] = spoilers[i % sizeof spoilers];
      Exercise(spoilt, fixture.name + " byte " + std::to_string(at));
    }
  }
}

TEST(Robustness, GarbageNumbersInTheHeader) {
  const char* numbers[] = {
      "-2147483648", "2147483647", "99999999999999999999", "-1", "0", "4294967296", "+", "-"};
  for (const EpsFixture& fixture : EpsCatalogue()) {
    Bytes file = fixture.Write();
    for (const char* number : numbers) {
      for (const char* field :
           {"%%BoundingBox: 0", "QuarnelBegin", "SetClippingRegion", "%ImageData:", "@rax 1.00"}) {
        std::string marker = field;
        // Fixtures differ in their markers, and a marker the file does not hold leaves nothing to
        // spoil.
        if (std::search(file.begin(), file.end(), marker.begin(), marker.end()) == file.end())
          continue;
        // The number goes in twice behind the marker and removes nothing, so the values that
        // followed move back two places.
        Exercise(ReplaceFirst(file, marker, marker + " " + number + " " + number),
                 fixture.name + " " + marker + " " + number);
      }
    }
  }
}

TEST(Robustness, FilesOfNothingButMarkers) {
  const char* texts[] = {
      "Tavix QUARNEL 8",
      "Tavix QUARNEL 8 BoundingBox",
      "Tavix QUARNEL 8 BoundingBox EndPageSetup @rax",
      "Tavix QUARNEL 8 BoundingBox EndPageSetup @rax %Note: @rax",
      "Tavix QUARNEL 8\nBoundingBox 0 0 9 9\nEndPageSetup\n@rax\n1 1 1 1 0 0 1 1\n@cc load @BMP",
      "Tavix QUARNEL 8\nBoundingBox 0 0 9 9\nEndPageSetup\n@rax\n3 2 8 1 0 0 1 1\n@cc load @BMP",
      "Tavix QUARNEL 8\nBoundingBox\nImageData 2 2 8 3 1 1\nBeginBinary",
      "Tavix QUARNEL 8\nBoundingBox\nImageData 2 2 8 3 1 1\nBeginBinary\n\nFFFFFFFFFFFFFFFF",
      "Tavix QUARNEL 8\nQuarnelBegin 1\nSetClippingRegion 3\n\n\n0 0 C",
      "Tavix QUARNEL 8 BoundingBox ImageData 1 1 1 1 1 1 BeginBinary\n\n8",
  };
  for (const char* text : texts) Exercise(ToBytes(text), text);
}

}  // namespace
