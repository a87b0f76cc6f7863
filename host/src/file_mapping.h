// Mapping a whole file into memory, read-only, with the platform's calls.
#pragma once

#include "host/input_file.h"

// Maps size bytes of the open file; false, with errno set, when it cannot.
bool MapFile(int fd, size_t size, FileMapping* mapping);
// Releases a mapping and leaves it empty; an empty one is left alone.
void UnmapFile(FileMapping* mapping);
