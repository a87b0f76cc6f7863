// SPDX-License-Identifier: GPL-2.0-or-later
#include <errno.h>
#include <gtest/gtest.h>

#include <string>

#include "windows.h"

namespace {

// Checks how paths are split into drive, directory, name and extension and joined again, with and
// without buffer sizes. The expected parts keep their punctuation: the drive its colon, the
// directory its last separator, the extension its dot. The bounded calls must report an error
// rather than cut a part or write past a buffer.
struct Split {
  std::string drive, dir, fname, ext;
};

// Gives each part a buffer of its full _MAX size, because _splitpath is told no sizes, and returns
// the parts as strings that are easy to compare.
Split SplitPath(const char* path) {
  char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
  _splitpath(path, drive, dir, fname, ext);
  return Split{drive, dir, fname, ext};
}

// Only the last dot after the last separator starts an extension: "x.y.eps" keeps "x.y" as its
// name, and the dot in "/dir.d/noext" belongs to the directory.
TEST(Path, SplitFindsDriveDirectoryNameAndLastExtension) {
  struct Case {
    const char* path;
    Split expected;
  } cases[] = {
      {"/tmp/host/f123.tmp", {"", "/tmp/host/", "f123", ".tmp"}},
      {"C:\\Temp\\x.y.eps", {"C:", "\\Temp\\", "x.y", ".eps"}},
      {"/dir.d/noext", {"", "/dir.d/", "noext", ""}},
      {"name.", {"", "", "name", "."}},
      {"", {"", "", "", ""}},
      {"/mixed\\seps/a.b", {"", "/mixed\\seps/", "a", ".b"}},
  };
  for (const Case& c : cases) {
    Split got = SplitPath(c.path);
    EXPECT_EQ(got.drive, c.expected.drive) << c.path;
    EXPECT_EQ(got.dir, c.expected.dir) << c.path;
    EXPECT_EQ(got.fname, c.expected.fname) << c.path;
    EXPECT_EQ(got.ext, c.expected.ext) << c.path;
  }
}

// A separator or dot is added only where a part is present and lacks it, so "plain" without a
// directory gets no leading slash. Null parts count as empty ones.
TEST(Path, JoinAddsSeparatorAndDot) {
  struct Case {
    const char *drive, *dir, *fname, *ext, *expected;
  } cases[] = {
      {"", "/tmp/host/", "f123", ".TIF", "/tmp/host/f123.TIF"},
      {"", "/tmp/host", "f123", "WMF", "/tmp/host/f123.WMF"},
      {"C:", "\\Temp\\", "x", ".eps", "C:\\Temp\\x.eps"},
      {nullptr, nullptr, "plain", nullptr, "plain"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    char path[_MAX_PATH];
    EXPECT_EQ(_makepath_s(path, sizeof path, c.drive, c.dir, c.fname, c.ext), 0);
    EXPECT_STREQ(path, c.expected);
  }
}

// A temporary file's path of 259 characters fills the 260-byte buffer; giving
// it another extension must either fit exactly or fail, never overflow.
TEST(Path, LongPathGetsNewExtensionOnlyWhenItFits) {
  // The directory has 202 characters. With a name of 53 and ".TIF" that makes 259, and the zero
  // fills byte 260; a name of 54 is one too many.
  const std::string dir = "/" + std::string(200, 'd') + "/";
  struct Case {
    std::string path;
    int expected;
    std::string joined;
  } cases[] = {
      {dir + std::string(53, 'f') + ".tmp", 0, dir + std::string(53, 'f') + ".TIF"},
      {dir + std::string(57, 'f'), ERANGE, ""},
      {dir + std::string(54, 'f'), ERANGE, ""},
      {dir + std::string(53, 'f'), 0, dir + std::string(53, 'f') + ".TIF"},
  };
  for (const Case& c : cases) {
    ASSERT_LE(c.path.size(), 259u);
    char drive[_MAX_DRIVE], dirPart[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
    ASSERT_EQ(_splitpath_s(c.path.c_str(), drive, sizeof drive, dirPart, sizeof dirPart, fname,
                           sizeof fname, ext, sizeof ext),
              0);
    // The guard lies right behind the path, so a write past the path's end would change it.
    struct {
      char path[_MAX_PATH];
      char guard[8];
    } out;
    memset(out.guard, 'G', sizeof out.guard);
    EXPECT_EQ(_makepath_s(out.path, sizeof out.path, drive, dirPart, fname, ".TIF"), c.expected)
        << c.path.size();
    // A join that fails must leave an empty string, not a shortened path.
    EXPECT_EQ(out.path, c.joined);
    EXPECT_EQ(std::string(out.guard, sizeof out.guard), std::string(8, 'G'));
  }
}

TEST(Path, BoundedSplitFailsInsteadOfCutting) {
  std::string path = "/" + std::string(20, 'd') + "/name.ext";
  char drive[_MAX_DRIVE], dir[8], fname[_MAX_FNAME], ext[_MAX_EXT];
  EXPECT_EQ(_splitpath_s(path.c_str(), drive, sizeof drive, dir, sizeof dir, fname, sizeof fname,
                         ext, sizeof ext),
            ERANGE);
  // The directory needs 22 characters and a zero but has 8 bytes. The name is emptied too,
  // although it would have fit.
  EXPECT_STREQ(dir, "");
  EXPECT_STREQ(fname, "");
  EXPECT_EQ(_splitpath_s(nullptr, drive, sizeof drive, dir, sizeof dir, fname, sizeof fname, ext,
                         sizeof ext),
            EINVAL);
}

TEST(Path, JoinRejectsMissingBuffer) {
  char one[1] = {'x'};
  EXPECT_EQ(_makepath_s(nullptr, 10, "", "/a/", "b", ".c"), EINVAL);
  EXPECT_EQ(_makepath_s(one, 0, "", "/a/", "b", ".c"), EINVAL);
  // "b" needs two bytes with its zero, so the one byte available takes just the terminator.
  EXPECT_EQ(_makepath_s(one, 1, "", "", "b", ""), ERANGE);
  EXPECT_EQ(one[0], '\0');
}

}  // namespace
