// SPDX-License-Identifier: GPL-2.0-or-later
#include "cpu_time.h"
#include "host_filter_fixture.h"
#include "sanitized_build.h"
#include "wmf_preview.h"

namespace {

// Feeds the metafile filter previews from the writer, some patched at fixed byte offsets, and
// checks size, drawn pixels, refusals and release. The offsets hold only for the writer's own
// layout, so a change there means changing the constants here. Expected pixels come from the
// source image by integer arithmetic, which lets the comparisons be exact. Import leaves its
// picture in the host's store under importResult, where the tests fetch it.
class WmfFilterTest : public HostFilterTest {
 protected:
  FilterRecord* Metafile(const Bytes& file) { return Record(HostFilterWmf, file); }
};

// 96 / 0.0254 x 1000 = 3779527.56, rounded up.
constexpr int32_t k96DpiInDotsPerKilometre = 3779528;
// Offsets in the files the preview writer makes.
constexpr size_t kUnitsPerInchAt = 14;
// The placeable header takes 22 bytes and the metafile header 18, so the first record starts at
// 40.
constexpr size_t kRecordsAt = 40;
// In the preview writer's records: the window extent, then the stretch.
constexpr size_t kWindowExtentAt = kRecordsAt + 10;
constexpr size_t kStretchAt = kRecordsAt + 20;
constexpr size_t kStretchDestinationAt = 20;  // height, then width, in the record

// Metafile words are little-endian: 13000 is 0x32C8 and is stored as C8 32. Both at and at + 1
// must lie inside the file.
void PutU16(Bytes* file, size_t at, uint16_t value) {
  (*file)[at] = uint8_t(value);
  (*file)[at + 1] = uint8_t(value >> 8);
}

// A one-pixel bitmap stretched over a square canvas of side pixels at 96
// units per inch, by this many records.
Bytes StretchedPixel(uint16_t side, int records) {
  EpsImage pixel = PatternImage(1, 1, 8, 3);
  Bytes file = WriteWmfPreview(pixel, 96);
  // Bounds, window extent and stretch destination all need the same side, or the bitmap would no
  // longer cover exactly the canvas. At 96 units per inch one unit is one pixel.
  PutU16(&file, 10, side);
  PutU16(&file, 12, side);
  PutU16(&file, kWindowExtentAt + 6, side);
  PutU16(&file, kWindowExtentAt + 8, side);
  PutU16(&file, kStretchAt + kStretchDestinationAt, side);
  PutU16(&file, kStretchAt + kStretchDestinationAt + 2, side);
  // Leaves off the 6-byte end record; copied along, it would end the metafile after the first
  // stretch.
  const size_t stretchSize = file.size() - kStretchAt - 6;  // the end record behind it
  const Bytes stretch(file.begin() + kStretchAt, file.begin() + kStretchAt + stretchSize);
  // Starts at 1 because the file already holds one stretch. Copies go in front of it, which keeps
  // the end record last.
  for (int i = 1; i < records; ++i)
    file.insert(file.begin() + kStretchAt, stretch.begin(), stretch.end());
  return file;
}

TEST_F(WmfFilterTest, InfoGivesTheSizeAtScreenResolutionAlsoAsTheFrame) {
  const struct {
    int32_t width, height, dpi;
    // Pixels x 96 / dpi: 100 at 300 dpi gives 32, and 7 at 72 dpi gives 9.33, expected as 9.
    int32_t expectedWidth, expectedHeight;
  } cases[] = {
      {40, 30, 96, 40, 30}, {40, 30, 192, 20, 15}, {100, 50, 300, 32, 16}, {7, 3, 72, 9, 4}};
  for (const auto& c : cases) {
    FilterRecord* record = Metafile(WriteWmfPreview(PatternImage(c.width, c.height, 8, 3), c.dpi));
    ASSERT_EQ(Info(record), 1) << c.dpi;
    EXPECT_EQ(record->width, c.expectedWidth) << c.dpi;
    EXPECT_EQ(record->height, c.expectedHeight) << c.dpi;
    EXPECT_EQ(record->frameRect.left, 0);
    EXPECT_EQ(record->frameRect.top, 0);
    EXPECT_EQ(record->frameRect.right, c.expectedWidth) << c.dpi;
    EXPECT_EQ(record->frameRect.bottom, c.expectedHeight) << c.dpi;
    EXPECT_EQ(record->bitsPerPixel, 24);
    EXPECT_EQ(record->rowBitsPerPixel, 24);
    EXPECT_EQ(record->xResolution, k96DpiInDotsPerKilometre);
    EXPECT_EQ(record->yResolution, k96DpiInDotsPerKilometre);
    EXPECT_EQ(record->infoA, 1);
    EXPECT_EQ(record->infoB, 1);
    EXPECT_EQ(record->infoC, 0);
    EXPECT_EQ(record->infoD, 1);
    EXPECT_EQ(record->paletteSize, 0);
    EXPECT_EQ(record->palette, nullptr);
  }
}

TEST_F(WmfFilterTest, ImportDrawsTheBitmapOfEveryDepth) {
  for (int32_t depth : {1, 8, 24, 32}) {
    int32_t bits = depth == 1 ? 1 : 8;
    // 13 pixels fill neither whole bytes at 1 bit nor a multiple of four bytes at 24 bits (39), so
    // the padding of bitmap rows is exercised too.
    EpsImage image = PatternImage(13, 9, bits, depth / bits);
    FilterRecord* record = Metafile(WriteWmfPreview(image, 96));
    ASSERT_EQ(Import(record), 1) << depth;
    ASSERT_NE(record->importResult, 0u) << depth;
    const RgbImage* picture = Picture(record);
    ASSERT_NE(picture, nullptr) << depth;
    EXPECT_EQ(LargestDifference(*picture, ExpectedRgb(image)), 0) << depth;
  }
}

// Each canvas pixel shows the source pixel nearest to its centre.
TEST_F(WmfFilterTest, ImportDrawsAtTheSizeTheRecordAsksFor) {
  EpsImage image = PatternImage(12, 8, 8, 3);
  RgbImage source = ExpectedRgb(image);
  const struct {
    int32_t width, height;  // 0: the picture's own size
  } cases[] = {{24, 16}, {6, 4}, {12, 8}, {0, 0}, {5, 0}};
  for (const auto& c : cases) {
    FilterRecord* record = Metafile(WriteWmfPreview(image, 96));
    record->width = c.width;
    record->height = c.height;
    ASSERT_EQ(Import(record), 1) << c.width;
    const RgbImage* picture = Picture(record);
    ASSERT_NE(picture, nullptr);
    // One zero is enough to drop the request: 5 x 0 draws at 12 x 8.
    bool asked = c.width && c.height;
    int32_t width = asked ? c.width : 12, height = asked ? c.height : 8;
    ASSERT_EQ(picture->width, width);
    ASSERT_EQ(picture->height, height);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        // Doubling keeps pixel centres in integers. At width 24, x = 5 gives 11 * 12 / 48 = 2; at
        // width 6, x = 0 has its centre on the edge between columns 0 and 1 and takes 1.
        int32_t sx = (2 * x + 1) * 12 / (2 * width), sy = (2 * y + 1) * 8 / (2 * height);
        for (int k = 0; k < 3; ++k)
          ASSERT_EQ(picture->pixels[3 * (y * width + x) + k], source.pixels[3 * (sy * 12 + sx) + k])
              << c.width << " at " << x << "," << y;
      }
  }
}

// A stretch costs what the canvas it covers costs: ten records that each
// stretch one pixel over 13000 x 13000 pixels are ten fills.
TEST_F(WmfFilterTest, AStretchedPixelIsAFill) {
  FilterRecord* record = Metafile(StretchedPixel(13000, 10));
  const double start = ProcessSeconds();
  ASSERT_EQ(Import(record), 1);
  EXPECT_LT(ProcessSeconds() - start, 2.0 * kSlowdown);
  const RgbImage* picture = Picture(record);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width, 13000);
  ASSERT_EQ(picture->height, 13000);
  const RgbImage colour = ExpectedRgb(PatternImage(1, 1, 8, 3));
  // Samples every 4099th of the 169 million pixels. 13000 is no multiple of 4099, so the samples
  // shift to other columns from row to row.
  for (size_t i = 0; i < picture->pixels.size(); i += 3 * 4099)
    for (int k = 0; k < 3; ++k) ASSERT_EQ(picture->pixels[i + k], colour.pixels[k]) << i;
}

// Canvas columns whose source column lies outside the bitmap keep what the
// canvas held: the stretch starts one source pixel left of the bitmap and
// reads one beyond its right edge.
TEST_F(WmfFilterTest, SourceColumnsOutsideTheBitmapAreNotDrawn) {
  EpsImage image = PatternImage(4, 2, 8, 3);
  Bytes file = WriteWmfPreview(image, 96);
  // Stored as 0xFFFF, which the filter has to read as a signed -1.
  PutU16(&file, kStretchAt + 18, uint16_t(-1));  // xSrc
  PutU16(&file, kStretchAt + 14, 6);             // srcWidth
  FilterRecord* record = Metafile(file);
  record->width = 12;
  record->height = 2;
  ASSERT_EQ(Import(record), 1);
  const RgbImage* picture = Picture(record);
  ASSERT_NE(picture, nullptr);
  const RgbImage source = ExpectedRgb(image);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 12; ++x) {
      // Six source columns cover twelve canvas columns, two each: x = 0 and 1 give -1, x = 2 gives
      // -1 + 30 / 24 = 0, and x = 10 and 11 give 4. The two canvas columns at either side
      // therefore stay white.
      int32_t sx = -1 + (2 * x + 1) * 6 / 24;
      for (int k = 0; k < 3; ++k) {
        uint8_t want = sx < 0 || sx >= 4 ? 255 : source.pixels[3 * (y * 4 + sx) + k];
        ASSERT_EQ(picture->pixels[3 * (y * 12 + x) + k], want) << x << "," << y;
      }
    }
}

// Records that draw no bitmap are passed over by their size.
TEST_F(WmfFilterTest, RecordsWithoutABitmapAreSkipped) {
  EpsImage image = PatternImage(5, 4, 8, 3);
  Bytes file = WriteWmfPreview(image, 96);
  // The leading size counts 16-bit words: 5 words are the ten bytes here.
  const Bytes backgroundColour = {5, 0, 0, 0, 0x01, 0x02, 0x34, 0x12, 0, 0};
  file.insert(file.begin() + kRecordsAt, backgroundColour.begin(), backgroundColour.end());
  FilterRecord* record = Metafile(file);
  ASSERT_EQ(Import(record), 1);
  ASSERT_NE(Picture(record), nullptr);
  EXPECT_EQ(LargestDifference(*Picture(record), ExpectedRgb(image)), 0);
}

TEST_F(WmfFilterTest, FilesThatAreNoPlaceableMetafileAreRefused) {
  Bytes good = WriteWmfPreview(PatternImage(6, 4, 8, 3), 96);
  // Patches a fresh copy of the good file for each case, so changes never add up; the length stays
  // the same.
  auto changed = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    Bytes file = good;
    std::copy(bytes.begin(), bytes.end(), file.begin() + at);
    return file;
  };
  // Records are read only by the import: the info answer needs the headers.
  const struct {
    const char* name;
    Bytes file;
    // Whether Info should succeed; Import has to fail in each case. Record sizes are in words, so
    // a size of 2 means 4 bytes, less than the 6 that size and function number take.
    bool headersSound;
  } cases[] = {
      {"empty", {}, false},
      {"another key", changed(0, {0xD8}), false},
      {"no units per inch", changed(kUnitsPerInchAt, {0, 0}), false},
      {"empty bounds", changed(10, {0, 0}), false},
      {"reversed bounds", changed(12, {0xFF, 0xFF}), false},
      {"a metafile type that does not exist", changed(22, {3}), false},
      {"a metafile header of another size", changed(24, {10}), false},
      {"the headers cut short", Bytes(good.begin(), good.begin() + kRecordsAt - 2), false},
      {"cut inside the bitmap record", Bytes(good.begin(), good.end() - 20), true},
      {"a record larger than the file", changed(kRecordsAt + 10, {0xFF, 0xFF, 0xFF, 0x7F}), true},
      {"a record shorter than its own header", changed(kRecordsAt, {2, 0, 0, 0}), true},
  };
  for (const auto& c : cases) {
    FilterRecord* record = Metafile(c.file);
    // Import runs before Info, so its refusal can't lean on an earlier answer.
    EXPECT_EQ(Import(record), 0) << c.name;
    EXPECT_EQ(record->importResult, 0u) << c.name;
    EXPECT_EQ(Info(record), c.headersSound ? 1 : 0) << c.name;
  }
  EXPECT_EQ(host.Pictures().Count(), 0u);
  FilterRecord* missing = Metafile(good);
  missing->filePath = nullptr;
  EXPECT_EQ(Info(missing), 0);
  EXPECT_EQ(Import(missing), 0);
}

TEST_F(WmfFilterTest, ReleaseDropsTheImportedPictureItNames) {
  FilterRecord* record = Metafile(WriteWmfPreview(PatternImage(3, 3, 8, 3), 96));
  ASSERT_EQ(Import(record), 1);
  uint32_t id = record->importResult;
  ASSERT_NE(host.Pictures().Find(id), nullptr);
  EXPECT_EQ(Release(record), 1);
  EXPECT_EQ(record->importResult, 0u);
  EXPECT_EQ(host.Pictures().Find(id), nullptr);

  FilterRecord* kept = Metafile(WriteWmfPreview(PatternImage(3, 3, 8, 3), 96));
  ASSERT_EQ(Import(kept), 1);
  FilterRecord* other = Metafile(WriteWmfPreview(PatternImage(3, 3, 8, 3), 96));
  // 100 past a live id, so it names no picture in this host. Release still returns 1, but must
  // keep the id and leave the other record's picture alone.
  other->importResult = kept->importResult + 100;
  EXPECT_EQ(Release(other), 1);
  EXPECT_EQ(other->importResult, kept->importResult + 100) << "no picture of the host's";
  EXPECT_NE(Picture(kept), nullptr);
}

}  // namespace
