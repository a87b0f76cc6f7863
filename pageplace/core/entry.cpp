#include "filter_api/filter_record.h"

// Answers every command with failure until the page filter lands.
extern "C" __attribute__((visibility("default"))) int WINAPI FilterEntry(uint32_t command,
                                                                         FilterRecord* record) {
  (void)command;
  (void)record;
  return 0;
}
