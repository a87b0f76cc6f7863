// Large pixel blocks backed by huge pages where the system offers them.
#pragma once

#include <stddef.h>

// Asks the system to back the whole 2 MiB stretches of a block that nothing
// has touched yet with huge pages, so that filling it takes one fault per
// stretch instead of one per page. Only advice: where the system has no huge
// pages, or the block is smaller, nothing changes.
void AdviseHugePages(void* block, size_t bytes);
