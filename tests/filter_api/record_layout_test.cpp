// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "filter_api/host_services.h"
#include "record_layout_c.h"

// Compares the compiler's layout with literal byte offsets, so inserting, resizing or reordering a
// field shows up as a mismatch at the listed fields behind it. Fields that are not listed are
// covered only through their effect on later offsets and on the total size.
TEST(RecordLayout, FieldsSitAtTheirOffsets) {
  struct Field {
    size_t actual;
    size_t expected;
  };
  const Field fields[] = {
      {offsetof(FilterRecord, recordSize), 0},     {offsetof(FilterRecord, flags), 4},
      {offsetof(FilterRecord, infoA), 12},         {offsetof(FilterRecord, infoB), 16},
      {offsetof(FilterRecord, width), 24},         {offsetof(FilterRecord, height), 28},
      {offsetof(FilterRecord, bitsPerPixel), 32},  {offsetof(FilterRecord, rowBitsPerPixel), 36},
      {offsetof(FilterRecord, xResolution), 40},   {offsetof(FilterRecord, yResolution), 44},
      {offsetof(FilterRecord, infoC), 48},         {offsetof(FilterRecord, filePath), 52},
      {offsetof(FilterRecord, fileData), 68},      {offsetof(FilterRecord, importResult), 76},
      {offsetof(FilterRecord, frameRect), 96},     {offsetof(FilterRecord, filterId), 112},
      {offsetof(FilterRecord, status), 116},       {offsetof(FilterRecord, paletteSize), 124},
      {offsetof(FilterRecord, palette), 128},      {offsetof(FilterRecord, fileSize), 132},
      {offsetof(FilterRecord, tempFileRef), 136},  {offsetof(FilterRecord, infoD), 176},
      {offsetof(FilterRecord, extraData), 188},    {offsetof(FilterRecord, parentWindow), 200},
      {offsetof(FilterRecord, hostContext), 244},  {offsetof(FilterRecord, userData), 248},
      {offsetof(FilterRecord, progressData), 252}, {offsetof(FilterRecord, services), 260},
      {offsetof(FilterRecord, progressProc), 344}, {offsetof(FilterRecord, putRowsProc), 392},
  };
  // EXPECT lets the loop go on, so one run reports each field that moved.
  for (const Field& f : fields) EXPECT_EQ(f.actual, f.expected);
  // Catches a change behind the last listed field, which no offset above would show.
  EXPECT_EQ(sizeof(FilterRecord), 688u);
  EXPECT_EQ(offsetof(RECT, bottom), 12u);
}

// The same check for the service table. Gaps between listed entries matter too: dropping an entry
// between GetHelpPath at 20 and AttachOutputFile at 92 would shift the latter and those after it.
TEST(RecordLayout, ServicesSitAtTheirOffsets) {
  const size_t offsets[][2] = {
      {offsetof(HostServices, ImportWithFilter), 0},
      {offsetof(HostServices, InfoWithFilter), 8},
      {offsetof(HostServices, ReleaseWithFilter), 12},
      {offsetof(HostServices, GetHelpPath), 20},
      {offsetof(HostServices, AttachOutputFile), 92},
      {offsetof(HostServices, CreateTempFile), 176},
      {offsetof(HostServices, CloseTempFile), 180},
      {offsetof(HostServices, GetTempFilePath), 184},
      {offsetof(HostServices, ReleaseTempFile), 188},
      {offsetof(HostServices, ShowHelp), 208},
      {offsetof(HostServices, ShowContextHelp), 216},
      {offsetof(HostServices, RenameTempFile), 664},
      {offsetof(HostServices, WriteTempFile), 716},
  };
  for (const auto& o : offsets) EXPECT_EQ(o[0], o[1]);
}

// A code without a name gives null rather than an empty text, as 0 and 24850 show.
TEST(RecordLayout, StatusNamesFollowTheTable) {
  EXPECT_STREQ(FilterStatusName(24854), "StatusNotRecognized");
  EXPECT_STREQ(FilterStatusName(1), "StatusFailed");
  EXPECT_EQ(FilterStatusName(0), nullptr);
  EXPECT_EQ(FilterStatusName(24850), nullptr);
}

TEST(RecordLayout, StatusNamesAreTheSameInC) {
  // The range reaches past 24854, the highest code named in the test above.
  for (int32_t status = 0; status <= 25000; ++status) {
    const char* inC = FilterStatusNameInC(status);
    const char* inCxx = FilterStatusName(status);
    // Both languages must agree on which codes have a name before the texts are compared. The
    // texts are compared by content, since each translation unit may hold its own copy of a
    // literal.
    ASSERT_EQ(inC == nullptr, inCxx == nullptr) << status;
    if (inC) {
      EXPECT_STREQ(inC, inCxx) << status;
    }
  }
}

// The block is 12 bytes of header, 2 embedded bytes and a 34-byte path, 48 in all. The path starts
// at offset 14, so its 32-bit words are not aligned within the block. Low bytes come first: 300 is
// 0x012C, written 44, 1, and -2 becomes 0xFE followed by three 0xFF.
TEST(RecordLayout, ExtraDataIsWrittenWordByWordInLittleEndian) {
  const uint8_t expected[] = {48,   0,    0, 0, 1,    0,    0,    0,
                              0,    0,    3, 0,                          // size, version, flags
                              0xCA, 0xFE,                                // the embedded block
                              4,    0,    0, 0, 2,    0,    0,    0,     // tag, points
                              1,    0,    0, 0, 0xFE, 0xFF, 0xFF, 0xFF,  // 1, -2
                              44,   1,    0, 0, 144,  1,    0,    0,     // 300, 400
                              0x04, 0x4C,                                // node types
                              0,    0,    0, 0, 0,    0,    0,    0};
  uint8_t written[64] = {};
  // ASSERT stops here when the size is wrong, including the 0 returned for a buffer that is too
  // small.
  ASSERT_EQ(ExtraDataInC(written, sizeof written), sizeof expected);
  EXPECT_EQ(0, memcmp(written, expected, sizeof expected));
}
