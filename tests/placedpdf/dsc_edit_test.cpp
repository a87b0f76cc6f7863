// SPDX-License-Identifier: GPL-2.0-or-later
// The structure comments of the renderer's PostScript are edited as the text
// arrives, in chunks cut anywhere: the result never depends on the cuts.
#include <gtest/gtest.h>
#include <locale.h>
#include <stdio.h>

#include <random>

#include "comma_locale.h"
#include "dsc_edit.h"

namespace {

// The last line has no newline, so a text that ends in mid-line is covered too.
const std::string kRendered =
    "%!PS-Adobe-3.0 EPSF-3.0\n"
    "%%BoundingBox: 0 0 100 120\n"
    "%%HiResBoundingBox: 0 0 100 120\n"
    "%%EndComments\n"
    "%%BeginProlog\n/a { b } def\n%%EndProlog\n"
    "%%BeginSetup\n/f findfont\n%%EndSetup\n"
    "%%Page: 1 1\n%%BeginPageSetup\n%%PageBoundingBox: 0 0 100 120\n%%EndPageSetup\n"
    "q 0 0 100 120 rectfill Q\n"
    "%%Trailer\n%%EOF";

// For a page of 612.5 by 792 the whole-number boxes round up to 613, while the high-resolution box
// keeps 612.5. The 100 120 before rectfill stays, being page content and no structure comment.
const std::string kEdited =
    "%!PS-Adobe-3.0 EPSF-3.0\n"
    "%%BoundingBox: 0 0 613 792\n"
    "%%HiResBoundingBox: 0 0 612.5 792\n"
    "%%EndComments\n"
    "%%BeginProlog\n/a { b } def\n%%EndProlog\n"
    "%%BeginSetup\n%%FontEntry\n/f findfont\n%%EndSetup\n"
    "%%Page: 1 1\n%%BeginPageSetup\n%%PageBoundingBox: 0 0 613 792\n%%EndPageSetup\n"
    "q 0 0 100 120 rectfill Q\n"
    "%%Trailer\n%%EOF";

// text is the concatenation of pieces, which keep the boundaries between the sink's calls.
struct Edit {
  std::string text;
  std::vector<std::string> pieces;
};

// Feeds the text cut at the given offsets, in pieces of at least 16 bytes.
Edit EditCut(const std::string& text, std::vector<size_t> cuts) {
  Edit edit;
  DscEditor editor({{612.5, 792}}, "%%FontEntry\n", 16, [&](std::string_view piece) {
    edit.pieces.emplace_back(piece);
    edit.text += piece;
    return 0;
  });
  // The end of the text is the last cut, so the loop also feeds the tail. Cuts must ascend and
  // stay within the text, or cut - from would wrap around.
  cuts.push_back(text.size());
  size_t from = 0;
  for (size_t cut : cuts) {
    EXPECT_EQ(editor.Feed(std::string_view(text).substr(from, cut - from)), 0);
    from = cut;
  }
  EXPECT_EQ(editor.Finish(), 0);
  return edit;
}

TEST(DscEdit, EditsAlikeWhereverTheTextIsCut) {
  ASSERT_EQ(EditCut(kRendered, {}).text, kEdited);
  // Both ends are tried as cuts: 0 feeds an empty chunk first, the full size an empty one last.
  for (size_t cut = 0; cut <= kRendered.size(); ++cut)
    ASSERT_EQ(EditCut(kRendered, {cut}).text, kEdited) << "cut at " << cut;
  std::vector<size_t> everyByte;
  for (size_t cut = 1; cut < kRendered.size(); ++cut) everyByte.push_back(cut);
  EXPECT_EQ(EditCut(kRendered, everyByte).text, kEdited);
  // The fixed seed repeats the same cuts on every run: the first at 0 to 8, then gaps of 1 to 12
  // bytes.
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<size_t> cuts;
    for (size_t at = rng() % 9; at < kRendered.size(); at += 1 + rng() % 12) cuts.push_back(at);
    ASSERT_EQ(EditCut(kRendered, cuts).text, kEdited) << "round " << round;
  }
}

TEST(DscEdit, HandsOutWholeLinesInPiecesOfTheAskedSize) {
  Edit edit = EditCut(kRendered, {3, 40, 41, 90});
  ASSERT_GT(edit.pieces.size(), 2u);
  // The last piece is exempt: it holds whatever remains and ends in %%EOF without a newline.
  for (size_t i = 0; i + 1 < edit.pieces.size(); ++i) {
    EXPECT_GE(edit.pieces[i].size(), 16u) << i;
    EXPECT_EQ(edit.pieces[i].back(), '\n') << i;
  }
}

TEST(DscEdit, StopsAtTheFirstRefusalOfTheSink) {
  int calls = 0;
  // The sink accepts the first piece and refuses the second with 7; a count still at 2 shows that
  // no third was offered.
  DscEditor editor({{100, 120}}, "", 16, [&](std::string_view) { return ++calls == 2 ? 7 : 0; });
  int32_t answer = editor.Feed(kRendered);
  EXPECT_EQ(answer, 7);
  EXPECT_EQ(calls, 2);
}

// Boxes are written with a point and without trailing zeros, whatever C
// locale the host has set.
TEST(DscEdit, BoxesAreWrittenAlikeInEveryLocale) {
  // 612.0000001 gives 612 and not 613, so a tiny excess does not round up, whereas 14400.5 becomes
  // 14401.
  const struct {
    PageBox box;
    const char* lines;
  } cases[] = {
      {{595.276, 841.89}, "%%B: 0 0 596 842\n%%HiResBoundingBox: 0 0 595.276 841.89\n"},
      {{612.0000001, 792}, "%%B: 0 0 612 792\n%%HiResBoundingBox: 0 0 612 792\n"},
      {{0.0004, 14400.5}, "%%B: 0 0 0 14401\n%%HiResBoundingBox: 0 0 0 14400.5\n"},
  };
  InCAndCommaLocales([&](const std::string& name) {
    for (const auto& c : cases) {
      EXPECT_EQ(BoundingBoxLine("%%B:", c.box) + HiResBoundingBoxLine(c.box), c.lines)
          << name << ": " << c.box.width << " x " << c.box.height;
    }
  });
}

}  // namespace

// A host may set a locale whose decimal separator is a comma; the comments
// keep their points.
TEST(DscEdit, WritesDecimalPointsUnderACommaLocale) {
  const char* found = nullptr;
  // A failed setlocale returns null and changes nothing, so names of several platforms can be
  // tried in turn.
  for (const char* name : {"German_Germany.1252", "de_DE.UTF-8", "de_DE", "fr_FR.UTF-8"})
    if ((found = setlocale(LC_ALL, name))) break;
  if (!found) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  char written[16];
  // This probe proves that the comma is really in force; without it the test could pass under a
  // locale that writes points.
  snprintf(written, sizeof written, "%.1f", 0.5);
  const std::string edited = EditCut(kRendered, {}).text;
  setlocale(LC_ALL, "C");
  EXPECT_STREQ(written, "0,5");
  EXPECT_EQ(edited, kEdited);
}
