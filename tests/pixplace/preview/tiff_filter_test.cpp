// SPDX-License-Identifier: GPL-2.0-or-later
#include <tiffio.h>

#include "host_filter_fixture.h"
#include "tiff_preview.h"

namespace {

// Writes TIFF previews from pattern images, hands them to the TIFF filter through host records and
// compares the answers with values worked out here. Info is checked for size, resolution and
// palette, Import for decoded pixels, Release for what it frees and what it leaves. Pictures stay
// in the host's store under the id in importResult, so the tests look them up there, and the
// refusal tests end by checking that the store is empty.
class TiffFilterTest : public HostFilterTest {
 protected:
  FilterRecord* Tiff(const Bytes& file) { return Record(HostFilterTiff, file); }
};

// 300 dots per inch are 300 / 0.0254 = 11811.0236 per metre, so 11811023.6 per kilometre, rounded
// up here.
constexpr int32_t k300DpiInDotsPerKilometre = 11811024;

// Depth is bits per pixel: 1 gives one 1-bit component; 8, 24 and 32 give one, three and four
// components of 8 bits.
EpsImage ImageOfDepth(int32_t depth) {
  int32_t bits = depth == 1 ? 1 : 8;
  return PatternImage(11, 7, bits, depth / bits);
}

Bytes SomeColours() {
  Bytes palette;
  // Red equals the index, so no two entries are alike and a wrong index shows. Blue wraps at 256:
  // entry 37 gets 259 - 256 = 3.
  for (int i = 0; i < 256; ++i)
    palette.insert(palette.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)});
  return palette;
}

TEST_F(TiffFilterTest, InfoGivesSizeDepthResolutionAndAPaletteWhereTheFileHasOne) {
  const struct {
    const char* name;
    int32_t depth;
    Bytes palette;
  } cases[] = {
      {"bilevel", 1, {}},
      {"grey", 8, {}},
      {"rgb", 24, {}},
      {"cmyk", 32, {}},
      {"palette", 8, SomeColours()},
      {"short palette", 8, {10, 20, 30, 40, 50, 60}},
  };
  for (const auto& c : cases) {
    TiffPreviewOptions options;
    options.dpi = 300;
    options.palette = c.palette;
    FilterRecord* record = Tiff(WriteTiffPreview(ImageOfDepth(c.depth), options));
    ASSERT_EQ(Info(record), 1) << c.name;
    EXPECT_EQ(record->width, 11) << c.name;
    EXPECT_EQ(record->height, 7) << c.name;
    EXPECT_EQ(record->bitsPerPixel, c.depth) << c.name;
    EXPECT_EQ(record->rowBitsPerPixel, c.depth) << c.name;
    EXPECT_EQ(record->xResolution, k300DpiInDotsPerKilometre) << c.name;
    EXPECT_EQ(record->yResolution, k300DpiInDotsPerKilometre) << c.name;
    EXPECT_EQ(record->infoA, 1);
    EXPECT_EQ(record->infoB, 1);
    EXPECT_EQ(record->infoC, 0);
    EXPECT_EQ(record->infoD, 1);
    if (c.palette.empty()) {
      EXPECT_EQ(record->paletteSize, 0) << c.name;
      EXPECT_EQ(record->palette, nullptr) << c.name;
      continue;
    }
    // The count is 256 even for the short palette: its two colours are followed by 254 black
    // entries, 768 bytes in all.
    ASSERT_EQ(record->paletteSize, 256) << c.name;
    Bytes expected = c.palette;
    expected.resize(768, 0);
    EXPECT_EQ(Bytes(record->palette, record->palette + 768), expected) << c.name;
  }
}

TEST_F(TiffFilterTest, ResolutionsPerCentimetreAreConverted) {
  TiffPreviewOptions options;
  // 254 dots per inch are exactly 100 per centimetre, so the expected 10000000 per kilometre
  // involves no rounding.
  options.dpi = 254;
  options.perCentimetre = true;
  FilterRecord* record = Tiff(WriteTiffPreview(ImageOfDepth(24), options));
  ASSERT_EQ(Info(record), 1);
  EXPECT_EQ(record->xResolution, 10000000);
  EXPECT_EQ(record->yResolution, 10000000);
}

TEST_F(TiffFilterTest, ImportReadsThePicture) {
  const struct {
    const char* name;
    int32_t depth;
    Bytes palette;
    int tolerance;  // CMYK is turned into RGB by libtiff's own rounding
  } cases[] = {
      {"bilevel", 1, {}, 0},
      {"grey", 8, {}, 0},
      {"rgb", 24, {}, 0},
      {"cmyk", 32, {}, 1},
      {"palette", 8, SomeColours(), 0},
  };
  for (const auto& c : cases) {
    EpsImage image = ImageOfDepth(c.depth);
    TiffPreviewOptions options;
    options.palette = c.palette;
    FilterRecord* record = Tiff(WriteTiffPreview(image, options));
    ASSERT_EQ(Import(record), 1) << c.name;
    const RgbImage* picture = Picture(record);
    ASSERT_NE(picture, nullptr) << c.name;
    RgbImage expected = ExpectedRgb(image);
    // Palette pixels are indices, so the expected colours are looked up instead: pixel value 2
    // takes palette bytes 6, 7 and 8.
    if (!c.palette.empty())
      for (size_t i = 0; i < image.pixels.size(); ++i)
        for (int k = 0; k < 3; ++k) expected.pixels[3 * i + k] = c.palette[3 * image.pixels[i] + k];
    int difference = LargestDifference(*picture, expected);
    // A negative result would slip under the tolerance, so it is ruled out separately.
    EXPECT_GE(difference, 0) << c.name;
    EXPECT_LE(difference, c.tolerance) << c.name;
  }
}

TEST_F(TiffFilterTest, ReleaseFreesOnlyWhatTheFilterAttached) {
  TiffPreviewOptions options;
  options.palette = SomeColours();
  Bytes file = WriteTiffPreview(ImageOfDepth(8), options);
  FilterRecord* record = Tiff(file);
  ASSERT_EQ(Info(record), 1);
  ASSERT_EQ(Info(record), 1) << "a second answer replaces the first palette";
  ASSERT_NE(record->palette, nullptr);
  ASSERT_EQ(Import(record), 1);
  // Release zeroes importResult, so the id is saved first for the lookup that shows the picture
  // gone.
  uint32_t picture = record->importResult;
  EXPECT_EQ(Release(record), 1);
  EXPECT_EQ(record->palette, nullptr);
  EXPECT_EQ(record->paletteSize, 0);
  EXPECT_EQ(record->importResult, 0u);
  EXPECT_EQ(host.Pictures().Find(picture), nullptr);

  // This palette lives on the test's stack and no Info call attached it, so Release must leave
  // pointer and count alone; freeing it would be undefined behaviour.
  uint8_t ownPalette[6] = {1, 2, 3, 4, 5, 6};
  FilterRecord* other = Tiff(file);
  other->palette = ownPalette;
  other->paletteSize = 2;
  EXPECT_EQ(Release(other), 1);
  EXPECT_EQ(other->palette, ownPalette);
  EXPECT_EQ(other->paletteSize, 2);
}

TEST_F(TiffFilterTest, FilesLibtiffCannotReadAreRefused) {
  Bytes good = WriteTiffPreview(ImageOfDepth(24), {});
  ASSERT_GT(good.size(), 100u);
  Bytes noMagic = good;
  noMagic[0] = 'X';
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"no byte-order mark", noMagic},
      {"cut before its directory", Bytes(good.begin(), good.begin() + good.size() / 2)},
      {"a metafile", ToBytes("\xD7\xCD\xC6\x9A not a TIFF at all")},
  };
  for (const auto& c : cases) {
    FilterRecord* record = Tiff(c.file);
    EXPECT_EQ(Info(record), 0) << c.name;
    // Import follows a failed Info on the same record and has to refuse by itself.
    EXPECT_EQ(Import(record), 0) << c.name;
    EXPECT_EQ(record->importResult, 0u) << c.name;
    EXPECT_EQ(record->palette, nullptr) << c.name;
  }
  FilterRecord* unnamed = Tiff(good);
  unnamed->filePath = nullptr;
  EXPECT_EQ(Info(unnamed), 0);
  EXPECT_EQ(Import(unnamed), 0);
  EXPECT_EQ(host.Pictures().Count(), 0u);
}

// The compressions are libtiff's codes; 12345 is none it knows.
TEST_F(TiffFilterTest, PicturesWhoseDataDoesNotDecodeAreRefused) {
  const Bytes noise = {0x9D, 0x37, 0xE2, 0x04, 0xFF, 0x51, 0xA8, 0x6C, 0x13, 0xC0, 0x7E, 0x2B,
                       0xF4, 0x88, 0x05, 0xD9, 0x60, 0x3A, 0xBE, 0x17, 0x92, 0x4F, 0xE8, 0x21};
  const struct {
    const char* name;
    int32_t depth;
    uint16_t compression;
    Bytes strip;
    // Damaged strip data is expected to stop Import but not Info, while an unknown compression
    // stops both. For JBIG the Info answer depends on whether this libtiff has the codec, so that
    // is asked at run time.
    bool infoSucceeds;
  } cases[] = {
      {"an unknown compression", 24, 12345, noise, false},
      {"a PackBits literal run longer than the data", 24, 32773, {0x7F, 1, 2, 3}, true},
      {"LZW of noise", 24, 5, noise, true},
      {"Deflate of noise", 24, 8, noise, true},
      {"CCITT group 3 of noise", 1, 3, noise, true},
      {"CCITT group 4 of zeros, no code word", 1, 4, Bytes(24, 0), true},
      {"JBIG of noise", 1, 34661, noise, TIFFIsCODECConfigured(34661) != 0},
  };
  for (const auto& c : cases) {
    TiffPreviewOptions options;
    options.compression = c.compression;
    options.rawStrip = c.strip;
    Bytes file = WriteTiffPreview(ImageOfDepth(c.depth), options);
    // An empty file would be refused as well, so a failed writer could let the case pass without
    // reaching the decoder.
    ASSERT_FALSE(file.empty()) << c.name;
    FilterRecord* record = Tiff(file);
    EXPECT_EQ(Info(record), c.infoSucceeds ? 1 : 0) << c.name;
    EXPECT_EQ(Import(record), 0) << c.name;
    EXPECT_EQ(record->importResult, 0u) << c.name;
    Release(record);
  }
  EXPECT_EQ(host.Pictures().Count(), 0u);
}

}  // namespace
