/*
 * Maps an open file read-only through mmap and unmaps it again; a failed MapFile leaves the
 * caller's mapping as it was.
 */
#include "file_mapping.h"

#include <sys/mman.h>

bool MapFile(int fd, size_t size, FileMapping* mapping) {
  void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (address == MAP_FAILED) return false;
  mapping->address = static_cast<const uint8_t*>(address);
  mapping->size = size;
  return true;
}

void UnmapFile(FileMapping* mapping) {
  if (!mapping->address) return;
  munmap(const_cast<uint8_t*>(mapping->address), mapping->size);
  *mapping = FileMapping{};
}
