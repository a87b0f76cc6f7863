// This build has no options dialog: asking for it fails with a status.
#include "commands.h"
#include "library_frame.h"

int DoOptions(FilterRecord* record, PageSelection*) {
  SetStatus(record, StatusUnsupported);
  return 0;
}
