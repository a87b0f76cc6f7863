// SPDX-License-Identifier: GPL-2.0-or-later
// The .res parser over damaged images: every entry it keeps must lie inside
// the bytes it was given, whatever the sizes in the image say.
#include <gtest/gtest.h>
#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "resource_table.h"

namespace {

std::vector<BYTE> ReadResImage() {
  std::ifstream in(TEST_RES_FILE, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  std::string bytes = all.str();
  return std::vector<BYTE>(bytes.begin(), bytes.end());
}

// The images live in buffers of their exact size, so a read beyond them is
// caught by the address sanitizer; every entry must lie inside the buffer.
bool ParseChecked(const std::vector<BYTE>& image, ResourceTable* table) {
  bool whole = ParseResources(image.data(), image.size(), table);
  for (const ResourceEntry& entry : *table) {
    EXPECT_GE(entry.data, image.data());
    EXPECT_LE(entry.size, (size_t)(image.data() + image.size() - entry.data));
  }
  return whole;
}

void PutDword(std::vector<BYTE>* image, size_t offset, DWORD value) {
  memcpy(image->data() + offset, &value, sizeof value);
}

TEST(ResourceTable, ParsesTheCompiledImage) {
  std::vector<BYTE> image = ReadResImage();
  ResourceTable table;
  ASSERT_TRUE(ParseChecked(image, &table));
  // Three string blocks, five RCDATA entries by number, one by name, and IEFLT.
  EXPECT_EQ(table.size(), 10u);
  const ResourceEntry* named = FindResourceEntry(table, RT_RCDATA, "namedDATA", LANG_NEUTRAL);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(std::string((const char*)named->data, named->size), "named");
}

TEST(ResourceTable, TruncatedImageKeepsOnlyWholeEntries) {
  std::vector<BYTE> image = ReadResImage();
  ResourceTable full;
  ParseChecked(image, &full);
  for (size_t size = 0; size < image.size(); ++size) {
    size_t whole = 0;
    for (const ResourceEntry& entry : full)
      if ((size_t)(entry.data - image.data()) + entry.size <= size) ++whole;
    std::vector<BYTE> cut(image.begin(), image.begin() + size);
    ResourceTable table;
    ParseChecked(cut, &table);
    EXPECT_EQ(table.size(), whole) << size;
  }
}

TEST(ResourceTable, DamagedSizesStopTheParse) {
  const std::vector<BYTE> image = ReadResImage();
  // The second entry starts right after the 32-byte empty one.
  struct Case {
    size_t offset;
    DWORD value;
  } cases[] = {
      {32, 0xFFFFFFF0u}, {32, 0x7FFFFFFFu}, {36, 0}, {36, 8},
      {36, 0xFFFFFFFFu}, {36, 31},          {4, 0},  {4, 0xFFFFFFFCu},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> damaged = image;
    PutDword(&damaged, c.offset, c.value);
    ResourceTable table;
    EXPECT_FALSE(ParseChecked(damaged, &table)) << c.offset << " " << c.value;
  }
}

TEST(ResourceTable, UnterminatedNameStaysInsideTheHeader) {
  std::vector<BYTE> image(64, 0);
  PutDword(&image, 0, 0);   // data size
  PutDword(&image, 4, 32);  // header size: the name runs on past it
  memset(image.data() + 8, 'A', 56);
  ResourceTable table;
  EXPECT_FALSE(ParseChecked(image, &table));
  EXPECT_TRUE(table.empty());
}

}  // namespace
