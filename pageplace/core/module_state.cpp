#include "module_state.h"

#include <string.h>

int32_t libraryStarted = 0;
char rememberedPath[MAX_PATH] = "";
PageSelection rememberedSelection = {0, 0};
HINSTANCE moduleInstance = nullptr;

namespace {

bool FitsRememberedPath(const char* path) {
  return path && strnlen(path, sizeof rememberedPath) < sizeof rememberedPath;
}

bool IsRememberedPath(const char* path) {
  return FitsRememberedPath(path) && strcmp(path, rememberedPath) == 0;
}

void RememberPath(const char* path) {
  if (FitsRememberedPath(path)) {
    strcpy(rememberedPath, path);
  } else {
    rememberedPath[0] = '\0';
  }
  rememberedSelection = {0, 0};
}

}  // namespace

PageSelection* SelectionForCommand(const FilterRecord* record, PageSelection* scratch) {
  if (record->flags & FlagPreview) {
    *scratch = {0, 0};
    return scratch;
  }
  if (!IsRememberedPath(record->filePath)) RememberPath(record->filePath);
  return &rememberedSelection;
}
