// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the binary resource format (.res) and the dialog templates in it,
// independently of the window system, so tests can check what the build
// put into a library.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

// A type or name: a number, or a text (kept as 8-bit characters).
struct ResId {
  bool isNumber = true;
  uint16_t number = 0;
  std::string text;
  bool Is(uint16_t n) const { return isNumber && number == n; }
  bool Is(const std::string& t) const { return !isNumber && text == t; }
};

struct ResEntry {
  ResId type;
  ResId name;
  uint16_t language = 0;
  std::vector<uint8_t> data;
};

// The entries of a .res image; false when an entry does not fit the bytes.
bool ReadResFile(const std::vector<uint8_t>& bytes, std::vector<ResEntry>* entries,
                 std::string* error);
const ResEntry* FindResEntry(const std::vector<ResEntry>& entries, const ResId& type, uint16_t name,
                             uint16_t language);
ResId ResNumber(uint16_t number);
ResId ResText(const std::string& text);

struct DialogItem {
  uint32_t helpId = 0;
  uint32_t exStyle = 0;
  uint32_t style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  int32_t id = 0;
  ResId windowClass;
  std::string text;
};

struct DialogTemplate {
  bool extended = false;
  uint32_t helpId = 0;
  uint32_t exStyle = 0;
  uint32_t style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  std::string caption;
  uint16_t pointSize = 0;
  uint16_t weight = 0;
  uint8_t italic = 0;
  uint8_t charset = 0;
  std::string face;
  std::vector<DialogItem> items;
};

// A DLGTEMPLATE or DLGTEMPLATEEX with its items; false when it is cut short.
bool ReadDialogTemplate(const std::vector<uint8_t>& bytes, DialogTemplate* dialog);

// The string with the given id from a string table block (block id / 16 + 1).
bool ReadStringTableEntry(const std::vector<uint8_t>& block, uint16_t id, std::string* text);
