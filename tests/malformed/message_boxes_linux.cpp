// SPDX-License-Identifier: GPL-2.0-or-later
#include "message_boxes.h"

#include "win32_automation.h"

// Holds nothing, as watch_ stays null here, but the unique_ptr's destructor needs a complete type.
struct MessageBoxes::Watch {};

MessageBoxes::MessageBoxes() { Win32ClearMessageBoxes(); }

MessageBoxes::~MessageBoxes() = default;

int MessageBoxes::Count() const { return Win32MessageBoxCount(); }

std::string MessageBoxes::Text(int index) const {
  // Empty at first, so a call that writes nothing gives "".
  char text[512] = "";
  char caption[128] = "";
  UINT type = 0;
  Win32GetMessageBox(index, text, sizeof text, caption, sizeof caption, &type);
  return text;
}
