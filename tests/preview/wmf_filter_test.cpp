#include "host_filter_fixture.h"
#include "wmf_preview.h"

namespace {

class WmfFilterTest : public HostFilterTest {
 protected:
  FilterRecord* Metafile(const Bytes& file) { return Record(HostFilterWmf, file); }
};

constexpr int32_t k96DpiInDotsPerKilometre = 3779528;
// Offsets in the files the preview writer makes.
constexpr size_t kUnitsPerInchAt = 14;
constexpr size_t kRecordsAt = 40;

// The size is the picture's scaled by 96 / dpi: 100 x 50 at 300 dpi gives 32 x 16, and 7 x 3 at 72
// dpi gives 9.33 x 4, reported as 9 x 4.
TEST_F(WmfFilterTest, InfoGivesTheSizeAtScreenResolutionAlsoAsTheFrame) {
  const struct {
    int32_t width, height, dpi;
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
    // A width of 13 makes row padding matter: 24-bit rows hold 39 bytes but are stored as 40, and
    // 1-bit rows end inside a byte.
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
    // One zero is enough to fall back to the picture's own size, so {5, 0} gives 12 x 8 and not a
    // width of 5.
    bool asked = c.width && c.height;
    int32_t width = asked ? c.width : 12, height = asked ? c.height : 8;
    ASSERT_EQ(picture->width, width);
    ASSERT_EQ(picture->height, height);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        // The centre of column x lies at (2x + 1) / (2 * width) of the canvas. At width 24, column
        // 5 gives 132 / 48, so source column 2; at width 6, column 0 already shows source column
        // 1.
        int32_t sx = (2 * x + 1) * 12 / (2 * width), sy = (2 * y + 1) * 8 / (2 * height);
        for (int k = 0; k < 3; ++k)
          ASSERT_EQ(picture->pixels[3 * (y * width + x) + k], source.pixels[3 * (sy * 12 + sx) + k])
              << c.width << " at " << x << "," << y;
      }
  }
}

// Records that draw no bitmap are passed over by their size.
TEST_F(WmfFilterTest, RecordsWithoutABitmapAreSkipped) {
  EpsImage image = PatternImage(5, 4, 8, 3);
  Bytes file = WriteWmfPreview(image, 96);
  // The size is counted in 16-bit words, so 5 means ten bytes. Standing before all the other
  // records, it would put every one of them out of step if it were skipped by a wrong amount.
  const Bytes backgroundColour = {5, 0, 0, 0, 0x01, 0x02, 0x34, 0x12, 0, 0};
  file.insert(file.begin() + kRecordsAt, backgroundColour.begin(), backgroundColour.end());
  FilterRecord* record = Metafile(file);
  ASSERT_EQ(Import(record), 1);
  ASSERT_NE(Picture(record), nullptr);
  EXPECT_EQ(LargestDifference(*Picture(record), ExpectedRgb(image)), 0);
}

TEST_F(WmfFilterTest, FilesThatAreNoPlaceableMetafileAreRefused) {
  Bytes good = WriteWmfPreview(PatternImage(6, 4, 8, 3), 96);
  // Each call patches a fresh copy of the good file, so every case has just one fault.
  auto changed = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    Bytes file = good;
    std::copy(bytes.begin(), bytes.end(), file.begin() + at);
    return file;
  };
  // Records are read only by the import: the info answer needs the headers.
  const struct {
    const char* name;
    Bytes file;
    // Tells what Info must answer; Import must fail in every case. The oversized record claims
    // 0x7FFFFFFF words, whose byte count no longer fits a signed 32-bit number. The short one
    // claims two words, four bytes, where size and function number alone take six.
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
    // Import comes first, so its refusal cannot rest on an earlier info answer.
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
  // A number the store does not hold: Release still answers 1, but must leave the field alone and
  // must not drop the picture that kept names.
  other->importResult = kept->importResult + 100;
  EXPECT_EQ(Release(other), 1);
  EXPECT_EQ(other->importResult, kept->importResult + 100) << "no picture of the host's";
  EXPECT_NE(Picture(kept), nullptr);
}

}  // namespace
