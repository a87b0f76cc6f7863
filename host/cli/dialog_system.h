// SPDX-License-Identifier: GPL-2.0-or-later
// What the place driver needs of the dialogs that each window system gives in
// its own way: pictures of a control and of a dialog, and the message boxes
// it answered itself.
// linux/ has the stand-in's, windows/ the real system's. Each runs where the
// dialog's controls may be read.
#pragma once

#include <string>
#include <vector>

#include "platform_win32.h"

// Writes the list box's client area, as it draws it, as PNG at path.
bool SaveControlPicture(HWND control, const std::string& path, std::string* error);

// Writes the dialog as the screen shows it, frame and caption included, as
// PNG at path.
bool SaveScreenPicture(HWND dialog, const std::string& path, std::string* error);

// The texts of the message boxes the window system answered by itself since
// the last call, in order; none where every box comes as a dialog.
std::vector<std::string> TakeAnsweredMessageBoxes();
