// SPDX-License-Identifier: GPL-2.0-or-later
// The items of list boxes and combo boxes: a string and a 32-bit value each.
#pragma once

#include <strings.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "windows.h"

namespace win32 {

// Our bound on the number of items in one list, to keep a list's memory
// bounded; the platform has no fixed one.
constexpr size_t kMaxListItems = 1u << 22;

struct ControlItem {
  std::string text;
  DWORD data = 0;
};

// Room for one more item; false when there is no memory for it.
inline bool Reserve(std::vector<ControlItem>& items) {
  if (items.size() < items.capacity()) return true;
  try {
    items.reserve(items.size() + items.size() / 2 + 16);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Where a string goes in a sorted list: after the items equal to it, letter
// case not counting.
inline int SortedIndex(const std::vector<ControlItem>& items, const std::string& text) {
  auto after = std::upper_bound(items.begin(), items.end(), text,
                                [](const std::string& t, const ControlItem& item) {
                                  return strcasecmp(t.c_str(), item.text.c_str()) < 0;
                                });
  return (int)(after - items.begin());
}

}  // namespace win32
