// SPDX-License-Identifier: GPL-2.0-or-later
// What filterhost asks of the system it runs on. Each target has its own
// definitions: linux/ for Linux, windows/ for Windows.
#pragma once

#include <stddef.h>

#include <string>

// The file names of the filters the build makes.
extern const char kEpsFilterFile[];
extern const char kPdfFilterFile[];

// Whether the dialogs draw on a screen that can be read back, so that place
// --screenshot can take a picture of one: on Windows, not in the stand-in's
// headless window system.
extern const bool kDialogsOnScreen;

// The folder of the running program, where the build puts the filters;
// empty when it cannot be found.
std::string ExecutableFolder();

// A number that tells this process from the others running.
unsigned ProcessId();

// Sets the process up as the commands expect it: on Linux a write beyond the
// file size limit (ulimit -f) then fails, as on a full disk, where it would
// end the process and leave its temporary files behind.
void StartProgram();

// Paths are the system's byte strings (the ANSI code page on Windows), taken
// and handed to the system's calls as they are, never converted.

// Where the last name of path starts: behind the last separator ('/'; on
// Windows also '\\' and a drive's ':'); path.size() when path ends with one.
size_t FileNameStart(const std::string& path);
// The path from the root: path itself when it is absolute, else joined to
// the current folder; path when the current folder cannot be had.
std::string AbsolutePath(const std::string& path);
// The path as UTF-8, for a file whose text is UTF-8: converted from the ANSI
// code page on Windows, as it is on Linux.
std::string PathAsUtf8(const std::string& path);
enum class NewFolder { Made, Exists, NoParent, Failed };
// Makes the folder at path, not the ones above it: Exists when something
// lies there, NoParent when the folder above is missing; the reason in
// *error when it fails.
NewFolder MakeFolder(const std::string& path, std::string* error);
bool IsFolder(const std::string& path);
// The folder above path; empty when path has none.
std::string ParentFolder(const std::string& path);
// Makes the folder and the folders above it that are missing; *made tells
// whether the folder itself was made. False, with the reason in *error, when
// it cannot, or when something other than a folder lies there. (In
// folders.cpp, over the calls above.)
bool MakeFolders(const std::string& folder, bool* made, std::string* error);
// Removes a folder if it is empty.
void RemoveEmptyFolder(const std::string& folder);
// The size of the file in bytes; -1 when it cannot be had.
long long FileSize(const std::string& path);

enum class NewFile { Made, Exists, Failed };
// Makes an empty file at path, only if nothing lies there; the reason in
// *error when it fails otherwise.
NewFile MakeNewFile(const std::string& path, std::string* error);
// Renames from over to, replacing a file there; the reason in *error when
// it cannot.
bool RenameOver(const std::string& from, const std::string& to, std::string* error);
// Copies the file from over the file to; the reason in *error when it
// cannot.
bool CopyFileOver(const std::string& from, const std::string& to, std::string* error);
// Removes a file, if it is there.
void RemoveQuietly(const std::string& path);
