// SPDX-License-Identifier: GPL-2.0-or-later
// A one-page PDF that takes the printing renderer through the paths where
// the libraries under the PDF library lost memory of their own before the
// engine's patches: text in three standard fonts that the file does not
// embed, so that the system's substitutes are subset into the PostScript,
// and a JPEG 2000 image whose dictionary names its colour space.
#pragma once

#include <string>

// Writes the file; false, with the reason in *error, when it cannot.
bool WriteFontsJpxPage(const std::string& path, std::string* error);
