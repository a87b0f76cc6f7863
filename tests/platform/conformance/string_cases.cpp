// SPDX-License-Identifier: GPL-2.0-or-later
// lstrlenA, which gives the output path's length to the host, and LoadStringA
// over the program's string table: block edges, missing and empty strings,
// and buffers too small for the text.
#include <string.h>

#include "conformance.h"
#include "conformance_ids.h"

namespace {

void LengthCases() {
  Report("lstrlenA null", Text("%d", lstrlenA(nullptr)));
  Report("lstrlenA empty", Text("%d", lstrlenA("")));
  Report("lstrlenA path", Text("%d", lstrlenA("C:\\T\\f.eps")));
}

std::string Load(UINT id, int size) {
  char buffer[64];
  memset(buffer, 'G', sizeof buffer);
  int result = LoadStringA(ProgramModule(), id, buffer, size);
  size_t shown = strnlen(buffer, sizeof buffer);
  return Text("%d ", result) + QuotedBytes(buffer, shown < 40 ? shown : 40);
}

void LoadCases() {
  struct Case {
    const char* name;
    UINT id;
    int size;
  } cases[] = {
      {"first", IDS_FIRST, 64},
      {"last of a block", IDS_LAST_OF_BLOCK, 64},
      {"first of a block", IDS_FIRST_OF_BLOCK, 64},
      {"page format", IDS_PAGE, 64},
      {"status format", IDS_SELECTED, 64},
      {"highest id", IDS_HIGHEST, 64},
      {"empty string", IDS_EMPTY, 64},
      {"accented", IDS_ACCENT, 64},
      {"missing in a present block", 2, 64},
      {"missing block", 300, 64},
      {"id above 16 bits", 0x10000 + IDS_PAGE, 64},
      {"exact buffer", IDS_PAGE, 8},
      {"buffer one short", IDS_PAGE, 7},
      {"buffer of 1", IDS_PAGE, 1},
      {"buffer of 0", IDS_PAGE, 0},
  };
  for (const Case& c : cases) Report(Text("LoadStringA %s", c.name), Load(c.id, c.size));
}

}  // namespace

void StringCases() {
  LengthCases();
  LoadCases();
}
