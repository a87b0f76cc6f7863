// SPDX-License-Identifier: GPL-2.0-or-later
// The run-time library's path split and join, as the preview import gives a
// host's temporary file another extension: the parts of a path, and joins
// that fit, fit exactly, or do not fit.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "conformance.h"

namespace {

// Feeds fixed paths to _splitpath_s and fixed parts to _makepath_s, and reports each error code
// next to the buffers the call filled. PathCases runs the splits, the joins and the joins near the
// buffer size in turn; the three groups share no state. ErrorText names the two expected codes, so
// a line doesn't depend on a platform's errno numbers, and prints other codes as numbers.
std::string ErrorText(int error) {
  switch (error) {
    case 0:
      return "0";
    case EINVAL:
      return "EINVAL";
    case ERANGE:
      return "ERANGE";
    default:
      return Text("%d", error);
  }
}

// Dots and colons also stand where they should not count: "/dir.d/noext" has its only dot in the
// directory, while in "x.y.eps" the last dot starts the extension.
const char* const kSplitPaths[] = {
    "/tmp/host/f123.tmp",
    "C:\\Temp\\x.y.eps",
    "/dir.d/noext",
    "name.",
    "",
    "/mixed\\seps/a.b",
    "C:name.ext",
    "\\\\server\\share\\f.t",
    ".hidden",
    "dir/.ext/",
    "1:x",
    "C:",
};

void SplitCases() {
  for (const char* path : kSplitPaths) {
    char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
    int error = _splitpath_s(path, drive, sizeof drive, dir, sizeof dir, fname, sizeof fname, ext,
                             sizeof ext);
    Report(Text("_splitpath_s \"%s\"", path),
           ErrorText(error) + " [" + drive + "][" + dir + "][" + fname + "][" + ext + "]");
  }
  // The buffers start with marker letters, so the report tells an emptied buffer from an untouched
  // one. The directory part "/twenty-characters../" has 21 characters and needs 22 bytes, but dir
  // has 8.
  char drive[_MAX_DRIVE] = "D", dir[8] = "D", fname[_MAX_FNAME] = "F", ext[_MAX_EXT] = "E";
  int error = _splitpath_s("/twenty-characters../name.ext", drive, sizeof drive, dir, sizeof dir,
                           fname, sizeof fname, ext, sizeof ext);
  Report("_splitpath_s directory longer than its buffer",
         ErrorText(error) + " [" + drive + "][" + dir + "][" + fname + "][" + ext + "]");
  char name[_MAX_FNAME];
  // A part that is not wanted takes a null buffer together with size 0; one without the other
  // counts as an invalid argument.
  error = _splitpath_s("/a/b.c", nullptr, 0, nullptr, 0, name, sizeof name, nullptr, 0);
  Report("_splitpath_s name only", ErrorText(error) + " [" + name + "]");
}

struct Join {
  const char* name;
  const char *drive, *dir, *fname, *ext;
};

// Some rows leave out the separator after the directory, the colon or the dot, for the call to
// add. Null and empty both mean that a part is absent.
const Join kJoins[] = {
    {"directory with separator", "", "/tmp/host/", "f123", ".TIF"},
    {"directory without separator", "", "/tmp/host", "f123", "WMF"},
    {"drive and backslashes", "C:", "\\Temp\\", "x", ".eps"},
    {"drive without colon", "C", "\\Temp\\", "x", "eps"},
    {"name only", nullptr, nullptr, "plain", nullptr},
    {"all empty", "", "", "", ""},
    {"extension without name", "", "/d/", "", ".WMF"},
};

void JoinCases() {
  for (const Join& j : kJoins) {
    char path[_MAX_PATH];
    int error = _makepath_s(path, sizeof path, j.drive, j.dir, j.fname, j.ext);
    Report(Text("_makepath_s %s", j.name), ErrorText(error) + " [" + path + "]");
  }
}

// A 260-byte buffer holds 259 characters: a path of that length fits, one
// more does not, and the buffer is emptied rather than cut.
void JoinLimitCases() {
  const std::string dir = "/" + std::string(200, 'd') + "/";
  const int nameLengths[] = {54, 55};
  for (int length : nameLengths) {
    // Char arrays need no padding, so guard starts right behind path and catches the first byte
    // written past its end.
    struct {
      char path[_MAX_PATH];
      char guard[8];
    } out;
    // The fill gives guard its pattern and leaves path without a terminator. If the call writes
    // none, strnlen stops at the buffer size instead of running on.
    memset(&out, 'G', sizeof out);
    std::string fname(length, 'f');
    int error = _makepath_s(out.path, sizeof out.path, "", dir.c_str(), fname.c_str(), ".TIF");
    size_t written = strnlen(out.path, sizeof out.path);
    Report(Text("_makepath_s %u characters into 260 bytes", (unsigned)(dir.size() + length + 4)),
           ErrorText(error) + Text(" length %u guard ", (unsigned)written) +
               (memcmp(out.guard, "GGGGGGGG", 8) == 0 ? "intact" : "written"));
  }
  // One byte has room for the terminator alone, while "b" needs two. The byte is printed with
  // QuotedBytes, which doesn't rely on a terminator.
  char one[1] = {'x'};
  int error = _makepath_s(one, sizeof one, "", "", "b", "");
  Report("_makepath_s into 1 byte", ErrorText(error) + " " + QuotedBytes(one, 1));
}

}  // namespace

void PathCases() {
  SplitCases();
  JoinCases();
  JoinLimitCases();
}
