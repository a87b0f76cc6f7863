// SPDX-License-Identifier: GPL-2.0-or-later
// Path split and join of the run-time library. Both separators, '/' and
// '\\', end a directory; a drive is any character and a colon at the start.
#include <errno.h>
#include <string.h>

#include "windows.h"

namespace {

// Splits a path into drive, directory, file name and extension, and joins such parts again.
// SplitParts only marks ranges inside the caller's string, and the splitting functions copy them
// out: _splitpath cuts a part that is too long, while _splitpath_s refuses the whole path. Joining
// runs through AppendParts and a PathBuilder, which keeps the text terminated after each piece.
struct PathParts {
  const char* drive;
  size_t driveLength;
  const char* dir;
  size_t dirLength;
  const char* fname;
  size_t fnameLength;
  const char* ext;
  size_t extLength;
};

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The four ranges follow one another and cover the whole path. "C:\dir\a.tar.gz" gives "C:",
// "\dir\", "a.tar" and ".gz".
PathParts SplitParts(const char* path) {
  PathParts parts = {};
  parts.drive = path;
  if (path[0] && path[1] == ':') parts.driveLength = 2;
  parts.dir = path + parts.driveLength;
  const char* name = parts.dir;
  for (const char* p = parts.dir; *p; ++p)
    if (IsSeparator(*p)) name = p + 1;
  parts.dirLength = (size_t)(name - parts.dir);
  const char* end = name + strlen(name);
  // Searched from the name on, so a dot in a directory is no extension: "a.b/c" has none. A name
  // such as ".profile" is all extension, with an empty fname.
  const char* dot = strrchr(name, '.');
  parts.ext = dot ? dot : end;
  parts.extLength = (size_t)(end - parts.ext);
  parts.fname = name;
  parts.fnameLength = (size_t)(parts.ext - name);
  return parts;
}

// Copies at most size - 1 bytes and terminates; a null buffer is skipped.
void CopyCut(char* out, size_t size, const char* from, size_t length) {
  if (!out || size == 0) return;
  if (length > size - 1) length = size - 1;
  memcpy(out, from, length);
  out[length] = '\0';
}

// Strictly less, to leave room for the terminating zero. A null buffer fits anything, but a given
// buffer of size 0 fits nothing.
bool Fits(char* out, size_t size, size_t length) { return !out || length < size; }

void Clear(char* out, size_t size) {
  if (out && size > 0) out[0] = '\0';
}

}  // namespace

void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext) {
  if (!path) path = "";
  PathParts parts = SplitParts(path);
  CopyCut(drive, _MAX_DRIVE, parts.drive, parts.driveLength);
  CopyCut(dir, _MAX_DIR, parts.dir, parts.dirLength);
  CopyCut(fname, _MAX_FNAME, parts.fname, parts.fnameLength);
  CopyCut(ext, _MAX_EXT, parts.ext, parts.extLength);
}

int _splitpath_s(const char* path, char* drive, size_t driveSize, char* dir, size_t dirSize,
                 char* fname, size_t fnameSize, char* ext, size_t extSize) {
  if (!path) return EINVAL;
  PathParts parts = SplitParts(path);
  // All parts are checked before the first copy, so the caller gets either four complete parts or
  // empty buffers.
  if (!Fits(drive, driveSize, parts.driveLength) || !Fits(dir, dirSize, parts.dirLength) ||
      !Fits(fname, fnameSize, parts.fnameLength) || !Fits(ext, extSize, parts.extLength)) {
    Clear(drive, driveSize);
    Clear(dir, dirSize);
    Clear(fname, fnameSize);
    Clear(ext, extSize);
    return ERANGE;
  }
  CopyCut(drive, driveSize, parts.drive, parts.driveLength);
  CopyCut(dir, dirSize, parts.dir, parts.dirLength);
  CopyCut(fname, fnameSize, parts.fname, parts.fnameLength);
  CopyCut(ext, extSize, parts.ext, parts.extLength);
  return 0;
}

namespace {

// Appends text to the path being built; false once it would not fit.
struct PathBuilder {
  char* out;
  size_t size;
  size_t length;

  bool Append(const char* text, size_t count) {
    // Relies on length staying below size, or the subtraction would wrap. With size 8 and length
    // 5, two more characters fit beside the terminator and three are refused.
    if (count >= size - length) return false;
    memcpy(out + length, text, count);
    length += count;
    out[length] = '\0';
    return true;
  }
  bool Append(char c) { return Append(&c, 1); }
};

// Supplies the punctuation a part lacks: "C", "dir", "a" and "txt" become "C:dir/a.txt". Null and
// empty parts add nothing, not even their separator.
bool AppendParts(PathBuilder* path, const char* drive, const char* dir, const char* fname,
                 const char* ext) {
  if (drive && *drive) {
    size_t n = strlen(drive);
    if (!path->Append(drive, n)) return false;
    if (drive[n - 1] != ':' && !path->Append(':')) return false;
  }
  if (dir && *dir) {
    size_t n = strlen(dir);
    if (!path->Append(dir, n)) return false;
    if (!IsSeparator(dir[n - 1]) && !path->Append('/')) return false;
  }
  if (fname && !path->Append(fname, strlen(fname))) return false;
  if (ext && *ext) {
    if (*ext != '.' && !path->Append('.')) return false;
    if (!path->Append(ext, strlen(ext))) return false;
  }
  return true;
}

}  // namespace

int _makepath_s(char* path, size_t size, const char* drive, const char* dir, const char* fname,
                const char* ext) {
  // A size of at least 1 is what gives PathBuilder its starting condition and makes the write to
  // path[0] valid.
  if (!path || size == 0) return EINVAL;
  PathBuilder builder = {path, size, 0};
  path[0] = '\0';
  if (AppendParts(&builder, drive, dir, fname, ext)) return 0;
  // Drops the pieces appended before the one that did not fit.
  path[0] = '\0';
  return ERANGE;
}
