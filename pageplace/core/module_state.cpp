// SPDX-License-Identifier: GPL-2.0-or-later
#include "module_state.h"

#include <string.h>

#include "filter_memory/filter_memory.h"

// State that lasts from one command to the next. The remembered selection belongs to the
// remembered path, so SelectionForCommand resets it to {0, 0} whenever another path arrives.
int32_t libraryStarted = 0;
char* rememberedPath = nullptr;
PageSelection rememberedSelection = {0, 0};
HINSTANCE moduleInstance = nullptr;

namespace {

bool IsRememberedPath(const char* path) {
  return path && rememberedPath && strcmp(path, rememberedPath) == 0;
}

}  // namespace

bool RememberPath(const char* path) {
  // Frees the old block before path is read, so path must not be rememberedPath itself.
  ForgetPath();
  rememberedSelection = {0, 0};
  if (!path) return true;
  size_t size = strlen(path) + 1;
  rememberedPath = static_cast<char*>(FilterMalloc(size, "remembered path"));
  if (!rememberedPath) return false;
  memcpy(rememberedPath, path, size);
  return true;
}

void ForgetPath() {
  FilterFree(rememberedPath);
  rememberedPath = nullptr;
}

PageSelection* SelectionForCommand(const FilterRecord* record, PageSelection* scratch) {
  // A preview works on the caller's scratch and leaves the remembered path and selection alone.
  if (record->flags & FlagPreview) {
    *scratch = {0, 0};
    return scratch;
  }
  // A null filePath never matches; it forgets the path and yields the reset selection. Only a
  // failed allocation returns null.
  if (!IsRememberedPath(record->filePath) && !RememberPath(record->filePath)) return nullptr;
  return &rememberedSelection;
}
