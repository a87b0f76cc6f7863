// SPDX-License-Identifier: GPL-2.0-or-later
// The engine's encoder of image rows with the PNG Up filter: its stream
// inflates, checksum and all, to the rows it was given, whether they fit one
// block or are compressed by several threads in many; a row that could not
// be read, or rows missing, give no stream.
#include <PredictedFlateEncoder.h>
#include <goo/gmem.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Rows of samples of a smooth ramp with grain.
std::vector<unsigned char> Samples(size_t rowBytes, int rows) {
  std::vector<unsigned char> samples(rowBytes * rows);
  std::mt19937 grain(5);
  for (int y = 0; y < rows; ++y) {
    for (size_t i = 0; i < rowBytes; ++i)
      samples[y * rowBytes + i] = static_cast<unsigned char>(i / 7 + y / 3 + grain() % 16);
  }
  return samples;
}

// The rows an encoder's stream gives back, undoing each row's filter; empty
// when zlib refuses the stream or a tag is not the Up filter's.
std::vector<unsigned char> Decoded(const char* data, int length, size_t rowBytes, int rows) {
  std::vector<unsigned char> filtered(rows * (rowBytes + 1) + 1);
  uLongf size = filtered.size();
  if (uncompress(filtered.data(), &size, reinterpret_cast<const Bytef*>(data), length) != Z_OK ||
      size != rows * (rowBytes + 1))
    return {};
  std::vector<unsigned char> samples(rowBytes * rows);
  for (int y = 0; y < rows; ++y) {
    const unsigned char* line = filtered.data() + y * (rowBytes + 1);
    if (line[0] != 2) return {};
    for (size_t i = 0; i < rowBytes; ++i) {
      const unsigned char above = y > 0 ? samples[(y - 1) * rowBytes + i] : 0;
      samples[y * rowBytes + i] = static_cast<unsigned char>(line[1 + i] + above);
    }
  }
  return samples;
}

TEST(PredictedFlateEncoder, StreamInflatesToTheRowsInOneBlockOrMany) {
  struct Case {
    const char* name;
    size_t rowBytes;
    int rows;
  } cases[] = {{"one row", 9, 1},
               {"one block", 600, 40},
               {"rows of several blocks", 3000 * 3, 500},
               {"rows each larger than a block", (1 << 20) + 5, 3}};
  for (const Case& c : cases) {
    const std::vector<unsigned char> samples = Samples(c.rowBytes, c.rows);
    PredictedFlateEncoder encoder(c.rowBytes, c.rows);
    for (int y = 0; y < c.rows; ++y) encoder.addRow(samples.data() + y * c.rowBytes);
    char* data = nullptr;
    int length = 0;
    ASSERT_TRUE(encoder.finish(&data, &length)) << c.name;
    EXPECT_TRUE(Decoded(data, length, c.rowBytes, c.rows) == samples) << c.name;
    if (samples.size() > 1000) {
      EXPECT_LT(size_t(length), samples.size()) << c.name;
    }
    gfree(data);
  }
}

TEST(PredictedFlateEncoder, UnreadOrMissingRowsGiveNoStream) {
  const size_t rowBytes = 3000;
  const int rows = 1000;
  const std::vector<unsigned char> samples = Samples(rowBytes, rows);
  for (int unread : {0, 700, rows - 1, -1}) {
    PredictedFlateEncoder encoder(rowBytes, rows);
    const int given = unread == -1 ? rows - 1 : rows;
    for (int y = 0; y < given; ++y)
      encoder.addRow(y == unread ? nullptr : samples.data() + y * rowBytes);
    char* data = nullptr;
    int length = 0;
    EXPECT_FALSE(encoder.finish(&data, &length)) << "row " << unread;
  }
}

}  // namespace
