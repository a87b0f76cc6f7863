// The core's command drivers. Each returns FilterEntry's result: 1 when the
// command succeeded, 0 when it failed (the reason in status).
#pragma once

#include <stdint.h>

#include "filter_api/filter_record.h"
#include "module_state.h"

int DoGetInfo(FilterRecord* record, PageSelection* selection);
int DoImport(FilterRecord* record, PageSelection* selection);
// Lets the host drop the output file and forgets the password; returns 1.
int DoRelease(FilterRecord* record);
// Hands the attached output file's id to ReleaseTempFile and frees its block.
void ReleaseOutputFile(FilterRecord* record);
