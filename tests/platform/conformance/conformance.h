// SPDX-License-Identifier: GPL-2.0-or-later
// The conformance program: tables of cases for the Win32 calls the filters
// make, each printed as one line "name = answer". The same sources build over
// the real Win32 API on Windows and over our stand-in on Linux, so the two
// outputs can be compared line by line.
#pragma once

#include <string>
#include <vector>

#include "platform_win32.h"

// Prints one case. Names are unique and contain no " = ".
void Report(const std::string& name, const std::string& answer);
std::string Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string BoolText(BOOL value);
std::string RectText(const RECT& rect);
// Bytes as they would appear in C source: printable ones plain, others \xNN.
std::string QuotedBytes(const char* bytes, size_t count);

// The module whose resources the cases read: the program itself.
HMODULE ProgramModule();
// A bitmap of 32 bits per pixel for a memory DC.
HBITMAP NewSurfaceBitmap(HDC memoryDc, int width, int height);
// Makes the common controls' window classes available.
void LoadCommonControls();
// The conformance module, from the program's own folder, loaded as a host
// loads a filter: null when it cannot be loaded or its DllMain refuses.
HMODULE LoadConformanceModule();
void UnloadConformanceModule(HMODULE module);
// The module of pageplace's resources, from the program's folder, or null.
HMODULE LoadResourceModule();
// While on, every message box is answered with its first button, as a user
// who reads it and presses that button.
void AnswerMessageBoxes(bool answer);
// "caption: text" of each message box shown since the last call.
std::vector<std::string> TakeMessageBoxes();
// The module's file name, in capitals when asked.
const char* ConformanceModuleName(bool capitals);

void RectCases();
void MulDivCases();
void PathCases();
void FormatCases();
void StringCases();
void FileCases();
void ResourceCases();
void DialogCases();
void ListBoxCases();
void ScrollCases();
void OwnerDrawCases();
void ToolTipCases();
void GdiCases();
void MetricsCases();
void ModuleCases();
void ClassDialogCases();
void ClassLibraryCases();
