// SPDX-License-Identifier: GPL-2.0-or-later
#include "memory_use.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes; 0 if missing.
size_t StatusField(const char* name) {
  FILE* status = fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  size_t bytes = 0;
  size_t length = strlen(name);
  while (fgets(line, sizeof line, status)) {
    // The colon must follow at once, so a longer field name that starts the same does not match.
    if (strncmp(line, name, length) == 0 && line[length] == ':') {
      // The conversion skips the blanks and stops before "kB": 1234 kB gives 1,263,616 bytes.
      bytes = size_t(strtoull(line + length + 1, nullptr, 10)) * 1024;
      break;
    }
  }
  fclose(status);
  return bytes;
}

}  // namespace

size_t ResidentBytes() { return StatusField("VmRSS"); }

size_t PeakResidentBytes() { return StatusField("VmHWM"); }

bool ResetPeakResident() {
  FILE* refs = fopen("/proc/self/clear_refs", "w");
  if (!refs) return false;
  bool written = fputs("5", refs) >= 0;
  // The buffered text may reach the kernel only on closing, so fclose's result counts too. It
  // comes first so that the file is closed even after a failed fputs.
  return fclose(refs) == 0 && written;
}
