// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "filter_api/extra_data.h"
#include "linked_filter_session.h"

namespace {

// The size counts the whole of the extra data, the 12 bytes of this header included: a block of 3
// bytes is announced as 15.
Bytes Header(uint32_t size, uint32_t flags) {
  Bytes header(kExtraHeaderSize);
  WriteExtraDataHeader(header.data(), size, flags);
  return header;
}

struct Point {
  int32_t x, y;
};

// The expected path for the given pixels, which needs one type byte for each point. A record takes
// 16 bytes and 9 more per point, so one point makes 25 and four make 52.
Bytes PathRecord(const std::vector<Point>& points, const Bytes& types) {
  std::vector<int32_t> xy;
  for (const Point& p : points) xy.insert(xy.end(), {p.x, p.y});
  Bytes path(PathRecordSize(points.size()));
  WritePathRecord(path.data(), uint32_t(points.size()), xy.data(), types.data());
  return path;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// 600 x 400 pixels of 144 x 96 points on a page-sized box: points map to
// pixels by the factor 600 / 144 with the origin at 0.
EpsFixture PathImage(std::vector<EpsPathLine> path) {
  EpsFixture fixture = MakeFixture(600, 400, 8);
  // The box deliberately differs from the size of the image. A factor taken from it would put x =
  // 72 at 72 * 600 / 612 = 71 instead of 72 * 600 / 144 = 300.
  fixture.options.boundingBox = std::array<int32_t, 4>{0, 0, 612, 792};
  fixture.options.clipPath = std::move(path);
  return fixture;
}

// Runs the two commands in the order an import needs. It can be called again on the same session,
// which the test of repeated imports relies on.
LinkedFilterSession* Imported(LinkedFilterSession* session) {
  EXPECT_EQ(session->GetInfo(), 1);
  EXPECT_EQ(session->Import(), 1);
  return session;
}

TEST(ExtraData, NoneWithoutBlockOrPath) {
  LinkedFilterSession session(MakeFixture(4, 3, 24).Write());
  Imported(&session);
  EXPECT_EQ(session.record.extraData, nullptr);
  EXPECT_EQ(session.Rows()[0].firstRow, 0);
}

TEST(ExtraData, BlockCarriesTheWriterVersionInItsFlag) {
  // Version 7 has a flag of its own, while 8 and 9 share one.
  for (auto [version, flag] : {std::pair{8, 0x10000u}, {7, 0x40000u}, {9, 0x10000u}}) {
    EpsFixture fixture = MakeFixture(4, 3, 24);
    fixture.options.creatorVersion = version;
    fixture.options.embeddedBlock = Bytes{0xDE, 0xAD, 0x01};
    LinkedFilterSession session(fixture.Write());
    Imported(&session);
    EXPECT_EQ(session.ExtraData(), Concat(Header(15, flag), {0xDE, 0xAD, 0x01})) << version;
    // With a block attached, the first row delivered carries the image height, 3, as its number.
    // Without a block it carries 0.
    EXPECT_EQ(session.Rows()[0].firstRow, 3) << "rows numbered backwards";
  }
}

TEST(ExtraData, CurvePathIsSixtyFourBytes) {
  EpsFixture fixture = PathImage({{'m', {72, 48}}, {'C', {144, 0, 0, 96, 36, 24}}});
  LinkedFilterSession session(fixture.Write());
  Imported(&session);
  // The curve adds three points, its two control points and its end. The end (36, 24) becomes 36 *
  // 600 / 144 = 150 and 24 * 400 / 96 = 100. The 52 bytes of the record and the 12 of the header
  // make 64.
  Bytes path = PathRecord({{300, 200}, {600, 0}, {0, 400}, {150, 100}}, {0x04, 0xD0, 0xD0, 0x84});
  EXPECT_EQ(path.size(), 52u);
  EXPECT_EQ(session.ExtraData(), Concat(Header(64, 0x20000), path));
  EXPECT_EQ(session.Rows()[0].firstRow, 0) << "a path alone keeps rows forward";
}

TEST(ExtraData, PointsAreRoundedHalfAwayFromZero) {
  const struct {
    float x, y;
    Point pixel;
  } cases[] = {
      {72, 48, {300, 200}},    {-0.25f, 0, {-1, 0}},       {0.13f, 0.13f, {1, 1}},
      {0.11f, -0.11f, {0, 0}}, {-0.13f, -0.13f, {-1, -1}}, {144, 96, {600, 400}},
  };
  // The factor is 4.1667: 0.13 becomes 0.54 and rounds to 1, 0.11 becomes 0.46 and rounds to 0,
  // and -0.13 becomes -0.54 and rounds to -1. Cutting off the fraction would give 0 for all three.
  for (const auto& c : cases) {
    LinkedFilterSession session(PathImage({{'m', {c.x, c.y}}}).Write());
    Imported(&session);
    EXPECT_EQ(session.ExtraData(), Concat(Header(37, 0x20000), PathRecord({c.pixel}, {0x04})))
        << c.x << " " << c.y;
  }
}

TEST(ExtraData, BlockComesBeforeThePath) {
  EpsFixture fixture = PathImage({{'m', {72, 48}}});
  fixture.options.embeddedBlock = Bytes{9, 8};
  LinkedFilterSession session(fixture.Write());
  Imported(&session);
  // The flags of both parts are combined, 0x10000 | 0x20000, and the size is 12 + 2 + 25 = 39.
  EXPECT_EQ(session.ExtraData(),
            Concat(Concat(Header(39, 0x30000), {9, 8}), PathRecord({{300, 200}}, {0x04})));
}

TEST(ExtraData, CloseMarkersSetTheCloseBits) {
  // A close turns the 0x04 of the last point into 0x08 and adds 0x08 to the start: m L L goes from
  // 04 44 44 to 0C 44 48. A start closed at once is also the last point and becomes 08. Lower-case
  // l and c add 0x10 to the end point, as in 0x54 against 0x44.
  const struct {
    const char* name;
    std::vector<EpsPathLine> path;
    Bytes types;
  } cases[] = {
      {"m l c closed",
       {{'m', {0, 0}}, {'l', {1, 1}}, {'c', {2, 2, 3, 3, 4, 4}}, {'z', {}}},
       {0x0C, 0x54, 0xD0, 0xD0, 0x98}},
      {"m L L closed",
       {{'m', {0, 0}}, {'L', {1, 1}}, {'L', {2, 2}}, {'z', {}}},
       {0x0C, 0x44, 0x48}},
      {"close without a new start",
       {{'m', {0, 0}}, {'L', {1, 1}}, {'z', {}}, {'L', {2, 2}}, {'z', {}}},
       {0x0C, 0x48, 0x48}},
      {"start closed at once",
       {{'m', {0, 0}}, {'z', {}}, {'m', {1, 1}}, {'C', {1, 1, 2, 2, 3, 3}}},
       {0x08, 0x04, 0xD0, 0xD0, 0x84}},
      {"two subpaths",
       {{'m', {0, 0}},
        {'C', {1, 1, 2, 2, 3, 3}},
        {'z', {}},
        {'m', {5, 5}},
        {'l', {6, 6}},
        {'z', {}}},
       {0x0C, 0xD0, 0xD0, 0x88, 0x0C, 0x58}},
  };
  for (const auto& c : cases) {
    LinkedFilterSession session(PathImage(c.path).Write());
    Imported(&session);
    Bytes extra = session.ExtraData();
    size_t n = c.types.size();
    ASSERT_EQ(extra.size(), 12 + 9 * n + 16) << c.name;
    // The type bytes follow the 12-byte header, 8 bytes of the record and 8 bytes of coordinates
    // per point. With three points they are bytes 44 to 46, and 8 more bytes of the record come
    // behind them.
    EXPECT_EQ(Bytes(extra.begin() + 20 + 8 * n, extra.begin() + 20 + 9 * n), c.types) << c.name;
  }
}

TEST(ExtraData, MalformedPathIsDroppedButTheBlockStays) {
  const struct {
    const char* name;
    const char* from;
    const char* to;
  } cases[] = {
      {"trailing space", "48.00 m", "48.00 m "},
      {"upper-case M", "48.00 m", "48.00 M"},
      {"more points announced than lines", "SetClippingRegion 2", "SetClippingRegion 3"},
      {"unknown letter", "72.00 48.00 L", "72.00 48.00 x"},
  };
  // One bad line costs the whole path, not just that point. The block keeps its own flag, and the
  // path flag 0x20000 must be gone as well.
  for (const auto& c : cases) {
    EpsFixture fixture = PathImage({{'m', {72, 48}}, {'L', {72, 48}}});
    fixture.options.embeddedBlock = Bytes{5, 6, 7};
    LinkedFilterSession session(ReplaceFirst(fixture.Write(), c.from, c.to));
    Imported(&session);
    EXPECT_EQ(session.ExtraData(), Concat(Header(15, 0x10000), {5, 6, 7})) << c.name;
  }
}

// A curve needs three of the announced points; starting at one of the last
// two it has no room, and the path is left out.
TEST(ExtraData, CurveWithoutRoomForItsPointsDropsThePath) {
  // With two points announced, the start and the line use them up and the curve is never reached.
  // With three, one place is left when the curve needs three.
  for (int32_t announced : {2, 3}) {
    EpsFixture fixture = PathImage({{'m', {0, 0}}, {'L', {1, 1}}, {'C', {1, 1, 2, 2, 3, 3}}});
    fixture.options.announcedPathPoints = announced;
    LinkedFilterSession session(fixture.Write());
    Imported(&session);
    if (announced == 2) {
      EXPECT_EQ(session.ExtraData().size(), 12u + 9 * 2 + 16) << "two points fit";
      continue;
    }
    EXPECT_EQ(session.record.extraData, nullptr) << announced;
  }
  EpsFixture curveLast = PathImage({{'m', {0, 0}}, {'C', {1, 1, 2, 2, 3, 3}}});
  // Here the curve starts on the last announced point, so again only one of its three points has
  // room.
  curveLast.options.announcedPathPoints = 2;
  LinkedFilterSession session(curveLast.Write());
  Imported(&session);
  EXPECT_EQ(session.record.extraData, nullptr);
}

// A block cut short consumes the rest of the file, so no path is found
// behind it either.
TEST(ExtraData, AbsurdCountsAreLeftOutWithoutAllocating) {
  // In the path cases the block survives: 12 + 2 = 14 bytes. The count 536870912 is 2^29, and at 8
  // bytes of coordinates per point the product is 2^32, which becomes 0 in 32 bits and would look
  // like a tiny record.
  const struct {
    const char* name;
    const char* from;
    const char* to;
    size_t extraSize;
  } cases[] = {
      {"block", "QuarnelBegin 2", "QuarnelBegin 2147483647", 0},
      {"path", "SetClippingRegion 1", "SetClippingRegion 2147483647", 14},
      {"path beyond 32 bits", "SetClippingRegion 1", "SetClippingRegion 536870912", 14},
  };
  for (const auto& c : cases) {
    EpsFixture fixture = PathImage({{'m', {72, 48}}});
    fixture.options.embeddedBlock = Bytes{1, 2};
    LinkedFilterSession session(ReplaceFirst(fixture.Write(), c.from, c.to));
    Imported(&session);
    EXPECT_EQ(session.ExtraData().size(), c.extraSize) << c.name;
  }
}

TEST(ExtraData, BlockThatRunsOutOfHexDigitsIsLeftOutWithThePath) {
  EpsFixture fixture = PathImage({{'m', {72, 48}}});
  fixture.options.embeddedBlock = Bytes{1, 2};
  Bytes file = fixture.Write();
  // With 200 bytes left, 90 are announced, which takes 180 digits. A check against the remaining
  // length passes, but the rest of the file also holds characters that are not hex digits, so the
  // read reaches the end before the block is full.
  size_t rest = file.size() - OffsetBehind(file, "QuarnelBegin 2");
  // Fewer hex digits than bytes remain, but more than twice the block's size.
  Bytes cut = ReplaceFirst(file, "QuarnelBegin 2", "QuarnelBegin " + std::to_string(rest / 2 - 10));
  LinkedFilterSession session(cut);
  Imported(&session);
  EXPECT_EQ(session.record.extraData, nullptr);
}

TEST(ExtraData, PathBeforeTheBlockIsNotFound) {
  EpsFixture fixture = PathImage({{'m', {72, 48}}});
  Bytes file = fixture.Write();
  // The new block goes in front of the end marker and so behind the path the fixture wrote. The
  // percent sign before AB is skipped like any other character that is no hex digit.
  file = ReplaceFirst(file, "%%EOF", "%%QuarnelBegin 1\n%AB\n%%EOF");
  LinkedFilterSession session(file);
  Imported(&session);
  EXPECT_EQ(session.ExtraData(), Concat(Header(13, 0x10000), {0xAB}));
}

// The path is looked for behind the block: of two paths around a block, the
// one behind it is taken.
TEST(ExtraData, OfTwoPathsTheOneBehindTheBlockIsTaken) {
  EpsFixture fixture = PathImage({{'m', {72, 48}}});
  // The second path starts at 0 0, so its pixel (0, 0) can't be confused with the (300, 200) of
  // the path in front of the block.
  std::string behind = "%%QuarnelBegin 1\n%AB\n%SetClippingRegion 1\nnewpath\n%\n0 0 m\n";
  Bytes file = ReplaceFirst(fixture.Write(), "%%EOF", behind + "%%EOF");
  LinkedFilterSession session(file);
  Imported(&session);
  EXPECT_EQ(session.ExtraData(),
            Concat(Concat(Header(13 + 25, 0x30000), {0xAB}), PathRecord({{0, 0}}, {0x04})));
}

TEST(ExtraData, ZeroExtentInPointsGivesCoordinateZero) {
  EpsFixture fixture = PathImage({{'m', {72, 48}}});
  // Only the width becomes 0, so x comes out as 0 instead of the result of a division by zero,
  // while y is still 48 * 400 / 96 = 200.
  LinkedFilterSession session(ReplaceFirst(fixture.Write(), "508000 -338667", "0 -338667"));
  Imported(&session);
  EXPECT_EQ(session.ExtraData(), Concat(Header(37, 0x20000), PathRecord({{0, 200}}, {0x04})));
}

TEST(ExtraData, CoordinatesThatAreNoNumbersStayDefined) {
  // Missing numbers and NaN count as 0, and values beyond the range stop at the limits of int32_t.
  // Converting such values to an integer directly is undefined in C++, so the limits have to be
  // applied before the conversion.
  const struct {
    const char* line;
    Point pixel;
  } cases[] = {
      {"m", {0, 0}},
      {"36 m", {150, 0}},
      {"nan nan m", {0, 0}},
      {"1e30 -1e30 m", {INT32_MAX, INT32_MIN}},
      {"inf 0 m", {INT32_MAX, 0}},
  };
  for (const auto& c : cases) {
    EpsFixture fixture = PathImage({{'m', {1, 2}}});
    LinkedFilterSession session(ReplaceFirst(fixture.Write(), "1.00 2.00 m", c.line));
    Imported(&session);
    EXPECT_EQ(session.ExtraData(), Concat(Header(37, 0x20000), PathRecord({c.pixel}, {0x04})))
        << c.line;
  }
}

// A second import of the same file keeps the attached block; a file with
// other extra data replaces it, and one without leaves none.
TEST(ExtraData, RepeatedImportsKeepOneBlock) {
  EpsFixture first = MakeFixture(4, 2, 24);
  first.options.embeddedBlock = Bytes{1, 2, 3};
  EpsFixture second = first;
  second.options.embeddedBlock = Bytes{4, 5};
  // Both files are declared ahead of the session, so they are destroyed after it. The record
  // points straight into their bytes.
  ExactBytes secondBytes(second.Write());
  ExactBytes plainBytes(MakeFixture(4, 2, 24).Write());

  LinkedFilterSession session(first.Write());
  Imported(&session);
  void* block = session.record.extraData;
  Imported(&session);
  // The same address shows that the second import kept the block already attached instead of
  // adding another.
  EXPECT_EQ(session.record.extraData, block);

  // The file is exchanged without a release in between, so the import itself has to deal with the
  // block left from the file before.
  session.record.fileData = secondBytes.data();
  session.record.fileSize = secondBytes.size();
  Imported(&session);
  EXPECT_EQ(session.ExtraData(), Concat(Header(14, 0x10000), {4, 5}));

  session.record.fileData = plainBytes.data();
  session.record.fileSize = plainBytes.size();
  Imported(&session);
  // A file without extra data must clear the pointer, or the host would apply the previous file's
  // block to this image.
  EXPECT_EQ(session.record.extraData, nullptr);
}

}  // namespace
