// What filterhost asks of the system it runs on. Each target has its own
// definitions: posix/ for Linux, windows/ for Windows.
#pragma once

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
