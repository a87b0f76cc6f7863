// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <string.h>

#include "linked_filter_session.h"
#include "module_values.h"

namespace {

// Builds small EPS files in memory and checks what GetInfo reads from their headers: sizes, depth,
// resolutions, palette, failure status and the module-wide g_ values. A test takes a fixture,
// writes it to bytes, often swaps one piece of text with ReplaceFirst, and hands the result to a
// LinkedFilterSession whose record it then inspects. The g_ values belong to no session, so they
// are read before another GetInfo runs, and tests that depend on a starting value set it first.
// The last two tests call GetInfo repeatedly on one record to follow the ownership of its palette
// block.
EpsFixture Image(int32_t width, int32_t height, int32_t depth, double dpi,
                 EpsLayout layout = EpsLayout::EndPageSetup) {
  EpsFixture fixture = MakeFixture(width, height, depth, layout);
  fixture.options.dpi = dpi;
  return fixture;
}

TEST(ImageInfo, WorkedExampleOfTheSinglePrecisionFactor) {
  EpsFixture fixture = Image(600, 400, 24, 300);
  // The box is set by hand because it has to differ clearly from the image, which is 144 by 96
  // points here; a box close to the image's size would move the origin.
  fixture.options.boundingBox = std::array<int32_t, 4>{0, 0, 612, 792};
  LinkedFilterSession session(fixture.Write());
  ASSERT_EQ(session.GetInfo(), 1);
  EXPECT_EQ(session.record.width, 600);
  EXPECT_EQ(session.record.height, 400);
  EXPECT_EQ(session.record.bitsPerPixel, 24);
  EXPECT_EQ(session.record.rowBitsPerPixel, 24);
  // 300 dpi is 300 / 0.0254 = 11811.0236 pixels per metre, and the record holds a thousand times
  // that, 11811023.6. The expected value is exact to the last unit, so doing the arithmetic in
  // another precision or order can break it.
  EXPECT_EQ(session.record.xResolution, 11811023) << "not 11811024, exact 300 dpi";
  // 600 pixels at 300 dpi are 2 inches, or 144 points; 400 pixels give 96.
  EXPECT_EQ(g_widthPoints, 144);
  EXPECT_EQ(g_heightPoints, 96);
  EXPECT_EQ(g_originX, 0) << "a page-sized box is not the image's";
  EXPECT_EQ(session.record.infoA, 1);
  EXPECT_EQ(session.record.infoB, 1);
  EXPECT_EQ(session.record.infoC, 0);
  EXPECT_EQ(session.record.infoD, 1);
}

TEST(ImageInfo, ImageDataLayoutTakesTheDensitiesAsTheyStand) {
  EpsFixture fixture = Image(600, 400, 24, 300, EpsLayout::ImageData);
  LinkedFilterSession session(fixture.Write());
  ASSERT_EQ(session.GetInfo(), 1);
  // This layout writes the densities into the file as numbers, so no conversion from a physical
  // size takes part and the rounded 11811024 comes back unchanged.
  EXPECT_EQ(session.record.xResolution, 11811024);
  EXPECT_EQ(session.record.yResolution, 11811024);
  EXPECT_EQ(session.record.width, 600);
  EXPECT_EQ(session.record.height, 400);
}

TEST(ImageInfo, PaletteByDepth) {
  const struct {
    int32_t depth;
    EpsLayout layout;
    int32_t entries;
  } cases[] = {
      {8, EpsLayout::EndPageSetup, 256}, {1, EpsLayout::EndPageSetup, 2},
      {24, EpsLayout::EndPageSetup, 0},  {32, EpsLayout::EndPageSetup, 0},
      {8, EpsLayout::ImageData, 256},    {1, EpsLayout::EndPageSetupNote, 2},
  };
  for (const auto& c : cases) {
    LinkedFilterSession session(MakeFixture(4, 2, c.depth, c.layout).Write());
    ASSERT_EQ(session.GetInfo(), 1) << c.depth;
    EXPECT_EQ(session.record.bitsPerPixel, c.depth);
    // paletteSize counts entries, not bytes: an entry takes three bytes, so 256 entries fill 768.
    EXPECT_EQ(session.record.paletteSize, c.entries) << c.depth;
    if (c.entries == 0) {
      EXPECT_EQ(session.record.palette, nullptr);
      continue;
    }
    // Has to be an ASSERT, since the loop below reads through the pointer.
    ASSERT_NE(session.record.palette, nullptr);
    for (int32_t i = 0; i < c.entries; ++i) {
      // Two entries must span black to white, 0 and 255, while 256 entries are the grey ramp in
      // which entry i has level i.
      uint8_t level = c.entries == 2 ? uint8_t(i * 255) : uint8_t(i);
      for (int k = 0; k < 3; ++k) ASSERT_EQ(session.record.palette[3 * i + k], level) << i;
    }
  }
}

struct FailureCase {
  const char* name;
  EpsLayout layout;
  const char* from;
  const char* to;
  int32_t status;
};

TEST(ImageInfo, EveryFailureSetsItsStatusAndNothingElse) {
  // The first case changes nothing but letter case, so the creator has to match exactly, and it
  // alone gives StatusNotRecognized. For the missing second @rax the searched text includes 1.00,
  // which passes over the earlier "@rax %Note:".
  const FailureCase cases[] = {
      {"no creator", EpsLayout::EndPageSetup, "Tavix QUARNEL", "Tavix Quarnel",
       StatusNotRecognized},
      {"version 6", EpsLayout::EndPageSetup, "QUARNEL 8.0", "QUARNEL 6.0", StatusUnsupported},
      {"no version number", EpsLayout::EndPageSetup, "QUARNEL 8.0", "QUARNEL", StatusUnsupported},
      {"version word", EpsLayout::ImageData, "QUARNEL 8.0", "QUARNEL v8", StatusUnsupported},
      {"no bounding box", EpsLayout::EndPageSetup,
       "%%BoundingBox:", "%%Bounds:", StatusUnsupported},
      {"no @rax", EpsLayout::EndPageSetup, "@rax 1.00", "@ra 1.00", StatusUnsupported},
      {"no second @rax", EpsLayout::EndPageSetupNote, "@rax 1.00", "@ra 1.00", StatusUnsupported},
      {"no ImageData", EpsLayout::ImageData, "%ImageData:", "%ImageInfo:", StatusUnsupported},
  };
  for (const auto& c : cases) {
    // One edit per case leaves the rest of the file valid, so the status can be put down to that
    // edit.
    Bytes file = ReplaceFirst(MakeFixture(4, 2, 8, c.layout).Write(), c.from, c.to);
    LinkedFilterSession session(file);
    // The fields from infoA up to filePath get a recognisable pattern, so a failing GetInfo that
    // stores even a zero there shows up in the comparison below.
    memset(&session.record.infoA, 0x5A,
           offsetof(FilterRecord, filePath) - offsetof(FilterRecord, infoA));
    FilterRecord before = session.record;
    EXPECT_EQ(session.GetInfo(), 0) << c.name;
    EXPECT_EQ(session.record.status, c.status) << c.name;
    // Status is the one field allowed to differ; putting it back to 0 lets the whole record be
    // compared in one go.
    session.record.status = 0;
    EXPECT_EQ(memcmp(&before, &session.record, sizeof before), 0) << c.name;
  }
}

TEST(ImageInfo, VersionSevenIsMarkedAndLaterVersionsLeaveTheMarkAsItWas) {
  const struct {
    int32_t version;
    int32_t markBefore;
    int32_t markAfter;
  } cases[] = {{7, 0, 1}, {8, 0, 0}, {8, 1, 1}, {12, 0, 0}};
  for (const auto& c : cases) {
    EpsFixture fixture = MakeFixture(4, 2, 24);
    fixture.options.creatorVersion = c.version;
    LinkedFilterSession session(fixture.Write());
    // GetInfo sets the mark for version 7 but does not clear it for later ones: with version 8, a
    // mark of 1 stays 1. Without this line a case would inherit the mark of the one before.
    g_version7 = c.markBefore;
    EXPECT_EQ(session.GetInfo(), 1) << c.version;
    EXPECT_EQ(g_version7, c.markAfter) << c.version;
  }
}

TEST(ImageInfo, BoundingBoxOfTheImagePlusOnePointIsTakenOver) {
  const struct {
    int32_t width;  // pixels at 72 dpi, so points too
    // A box of 146 by 100 fits an image of 144 by 98 with one point on every side, which puts the
    // origin at -1, 1. Widths of 143 and 145 are one point off and still match; 140 and 150 do
    // not, so the origin stays 0 and the extent is the image's own.
    int32_t originX, originY, widthPoints, heightPoints;
  } cases[] = {
      {144, -1, 1, 146, 100}, {143, -1, 1, 146, 100}, {145, -1, 1, 146, 100},
      {140, 0, 0, 140, 98},   {150, 0, 0, 150, 98},
  };
  for (const auto& c : cases) {
    EpsFixture fixture = Image(c.width, 98, 24, 72);
    fixture.options.boundingBox = std::array<int32_t, 4>{0, 0, 146, 100};
    LinkedFilterSession session(fixture.Write());
    ASSERT_EQ(session.GetInfo(), 1);
    EXPECT_EQ(g_originX, c.originX) << c.width;
    EXPECT_EQ(g_originY, c.originY) << c.width;
    EXPECT_EQ(g_widthPoints, c.widthPoints) << c.width;
    EXPECT_EQ(g_heightPoints, c.heightPoints) << c.width;
  }
}

TEST(ImageInfo, MissingNumbersCountAsZero) {
  EpsFixture fixture = Image(144, 96, 24, 72);
  // Unedited, this box is the image plus a point on every side and would be taken over. With
  // "(atend)" in place of its numbers, all four read as zero and the origin stays put.
  Bytes deferred =
      ReplaceFirst(fixture.Write(), "%%BoundingBox: 0 0 146 98", "%%BoundingBox: (atend)");
  LinkedFilterSession session(deferred);
  ASSERT_EQ(session.GetInfo(), 1);
  EXPECT_EQ(g_originX, 0) << "a box of zeros is not the image plus a point";
  EXPECT_EQ(g_widthPoints, 144);

  // Cutting the line after the third number removes the component count and the physical size, yet
  // GetInfo still answers 1; callers have to cope with a depth of 0.
  Bytes shortLine =
      ReplaceFirst(fixture.Write(), "144 96 8 3 0 0 508000 -338667 1 0 @bmp", "144 96 8");
  LinkedFilterSession shortSession(shortLine);
  ASSERT_EQ(shortSession.GetInfo(), 1);
  EXPECT_EQ(shortSession.record.width, 144);
  EXPECT_EQ(shortSession.record.height, 96);
  EXPECT_EQ(shortSession.record.bitsPerPixel, 0) << "components missing: 8 x 0";
  EXPECT_EQ(shortSession.record.xResolution, 0) << "no physical size";
}

TEST(ImageInfo, ZeroSizesAndDensitiesGiveZeroResolutionAndExtent) {
  EpsFixture pageSetup = Image(600, 400, 24, 300);
  pageSetup.options.boundingBox = std::array<int32_t, 4>{0, 0, 612, 792};
  // The sizes are in ten-thousandths of a millimetre: 2 inches are 50.8 mm, written 508000. Zeros
  // here would make the resolution a division by zero, and the expected answer is 0.
  Bytes zeroSize = ReplaceFirst(pageSetup.Write(), "508000 -338667", "0 0");
  LinkedFilterSession a(zeroSize);
  ASSERT_EQ(a.GetInfo(), 1);
  EXPECT_EQ(a.record.xResolution, 0);
  EXPECT_EQ(a.record.yResolution, 0);
  EXPECT_EQ(g_widthPoints, 0);
  EXPECT_EQ(g_heightPoints, 0);

  EpsFixture imageData = Image(600, 400, 24, 300, EpsLayout::ImageData);
  imageData.options.boundingBox = std::array<int32_t, 4>{0, 0, 612, 792};
  // Here the zeros replace densities rather than sizes, and the extent in points has to come out
  // as 0 too.
  Bytes zeroDensity = ReplaceFirst(imageData.Write(), "11811024 11811024", "0 0");
  LinkedFilterSession b(zeroDensity);
  ASSERT_EQ(b.GetInfo(), 1);
  EXPECT_EQ(b.record.xResolution, 0);
  EXPECT_EQ(g_widthPoints, 0);
  EXPECT_EQ(g_heightPoints, 0);
}

TEST(ImageInfo, NegativeHeightCountsByItsMagnitude) {
  Bytes file = Image(600, 400, 24, 300).Write();
  LinkedFilterSession negative(file);
  // Fixtures write the height as a negative number, so the edited file is the unusual one. Both
  // sessions can be compared after both calls because the resolution lives in their own records.
  LinkedFilterSession positive(ReplaceFirst(file, "-338667", "338667"));
  ASSERT_EQ(negative.GetInfo(), 1);
  ASSERT_EQ(positive.GetInfo(), 1);
  EXPECT_EQ(negative.record.yResolution, positive.record.yResolution);
  // Rules out that the two are equal merely because both are 0.
  EXPECT_GT(negative.record.yResolution, 11800000);
}

TEST(ImageInfo, LargeImagesKeepPositiveResolutions) {
  // Only the pixel width grows while the physical width stays 0.3387 mm. Even 3000 pixels then
  // come to about 8.9 thousand million, well past INT32_MAX, so a plain conversion to 32 bits
  // could turn negative.
  for (int32_t width : {3000, 30000, 2000000}) {
    LinkedFilterSession session(ReplaceFirst(Image(4, 4, 24, 300).Write(), "4 4 8 3 0 0 3387",
                                             std::to_string(width) + " 4 8 3 0 0 3387"));
    ASSERT_EQ(session.GetInfo(), 1);
    EXPECT_GT(session.record.xResolution, 0) << width;
  }
  // 4 pixels on a ten-thousandth of a millimetre give 40000000000.
  LinkedFilterSession huge(ReplaceFirst(Image(4, 4, 24, 300).Write(), "3387 -3387", "1 -3387"));
  ASSERT_EQ(huge.GetInfo(), 1);
  EXPECT_EQ(huge.record.xResolution, INT32_MAX) << "saturates";
}

TEST(ImageInfo, ParameterLineIsFoundInEveryVariantOfTheLayout) {
  const struct {
    const char* name;
    EpsLayout layout;
    bool planar;
  } cases[] = {
      {"plain", EpsLayout::EndPageSetup, false},
      {"msimage", EpsLayout::EndPageSetup, true},
      {"note", EpsLayout::EndPageSetupNote, false},
      {"note and msimage", EpsLayout::EndPageSetupNote, true},
  };
  for (const auto& c : cases) {
    EpsFixture fixture = MakeFixture(7, 3, 32, c.layout);
    fixture.options.planar = c.planar;
    LinkedFilterSession session(fixture.Write());
    // The mark outlives a session, so a planar case would otherwise leave its 1 for a later case
    // to find.
    g_planarImage = 0;
    ASSERT_EQ(session.GetInfo(), 1) << c.name;
    EXPECT_EQ(session.record.width, 7) << c.name;
    EXPECT_EQ(session.record.height, 3) << c.name;
    EXPECT_EQ(session.record.bitsPerPixel, 32) << c.name;
    EXPECT_EQ(g_planarImage, c.planar ? 1 : 0) << c.name;
  }
}

// The parameter line is looked for in a different place when the word behind @rax is the note
// mark. A word of 200 characters must neither be taken for it nor upset the reading of the line.
TEST(ImageInfo, LongSecondWordOfTheRaxLineIsNoNote) {
  std::string word(200, 'w');
  Bytes file = ReplaceFirst(MakeFixture(5, 2, 24).Write(), "@rax 1.00", "@rax " + word + " 1.00");
  LinkedFilterSession session(file);
  ASSERT_EQ(session.GetInfo(), 1);
  EXPECT_EQ(session.record.width, 5);
}

// The mark has to match as a whole word: with one letter added the file is read as the plain
// layout, and GetInfo still succeeds, only with useless numbers.
TEST(ImageInfo, NoteAsALongerWordIsNoNote) {
  Bytes file = ReplaceFirst(MakeFixture(5, 2, 24, EpsLayout::EndPageSetupNote).Write(),
                            "@rax %Note:", "@rax %Note:s");
  LinkedFilterSession session(file);
  ASSERT_EQ(session.GetInfo(), 1);
  EXPECT_EQ(session.record.width, 0) << "the line behind the first @rax is read as parameters";
}

// The usual GetInfo, Import, Release sequence keeps one palette block.
TEST(ImageInfo, PaletteBlockIsReusedAcrossInfoAndImport) {
  LinkedFilterSession session(MakeFixture(4, 2, 8).Write());
  ASSERT_EQ(session.GetInfo(), 1);
  uint8_t* palette = session.record.palette;
  ASSERT_EQ(session.Import(), 1);
  // Import fills in the info answer again, so this is where a second block would replace the
  // first. Equal addresses show that the block was kept.
  EXPECT_EQ(session.record.palette, palette);
  ASSERT_EQ(session.GetInfo(), 1);
  EXPECT_EQ(session.record.palette, palette);
  EXPECT_EQ(session.record.palette[3 * 200], 200);
  EXPECT_EQ(session.Release(), 1);
  EXPECT_EQ(session.record.palette, nullptr);
}

// A record reused for a file of another depth gets the palette of that depth;
// the sanitizer's leak check sees the earlier block freed.
TEST(ImageInfo, PaletteFollowsTheDepthOfTheNextFile) {
  Bytes grey = MakeFixture(4, 2, 8).Write();
  Bytes bits = MakeFixture(4, 2, 1).Write();
  Bytes rgb = MakeFixture(4, 2, 24).Write();
  // Declared ahead of the session, these buffers are destroyed after it, so the record's fileData
  // does not dangle while the session is torn down.
  ExactBytes greyBytes(grey), bitBytes(bits), rgbBytes(rgb);
  LinkedFilterSession session(grey);
  ASSERT_EQ(session.GetInfo(), 1);
  EXPECT_EQ(session.record.paletteSize, 256);
  // Pointer and size have to change together, or the next GetInfo would read the new bytes with
  // the old length.
  session.record.fileData = bitBytes.data();
  session.record.fileSize = bitBytes.size();
  ASSERT_EQ(session.GetInfo(), 1);
  EXPECT_EQ(session.record.paletteSize, 2);
  // Byte 3 starts entry 1. In a palette left over from the 8-bit file it would be 1, not 255.
  EXPECT_EQ(session.record.palette[3], 255);
  session.record.fileData = rgbBytes.data();
  session.record.fileSize = rgbBytes.size();
  ASSERT_EQ(session.GetInfo(), 1);
  EXPECT_EQ(session.record.paletteSize, 0);
  EXPECT_EQ(session.record.palette, nullptr);
}

}  // namespace
