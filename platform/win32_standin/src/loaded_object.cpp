// SPDX-License-Identifier: GPL-2.0-or-later
// Loaded objects through dl_iterate_phdr; section headers read from the
// object's file, since they are not mapped.
#include "loaded_object.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <string.h>
#include <unistd.h>

namespace {

// Section name tables larger than this are not believed.
const size_t kMaxNameTableSize = 1 << 20;

// Travels through the void pointer of dl_iterate_phdr; object belongs to the caller and is filled
// only on a match.
struct Search {
  uintptr_t address;
  LoadedObject* object;
  bool found;
};

bool Contains(const dl_phdr_info* info, uintptr_t address) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& phdr = info->dlpi_phdr[i];
    uintptr_t start = info->dlpi_addr + phdr.p_vaddr;
    // Subtracting after the lower-bound check avoids the overflow that start + p_memsz could have.
    // With start 0x1000 and p_memsz 0x200, 0x11FF is inside and 0x1200 is not. The memory size is
    // used, so zero-filled data past the file bytes counts too.
    if (phdr.p_type == PT_LOAD && address >= start && address - start < phdr.p_memsz) return true;
  }
  return false;
}

void Describe(const dl_phdr_info* info, LoadedObject* object) {
  // The main program has an empty name.
  object->path = info->dlpi_name && *info->dlpi_name ? info->dlpi_name : "/proc/self/exe";
  object->bias = info->dlpi_addr;
  // Opposite extremes, so the first PT_LOAD header replaces both bounds.
  object->start = UINTPTR_MAX;
  object->end = 0;
  object->segments.clear();
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& phdr = info->dlpi_phdr[i];
    if (phdr.p_type != PT_LOAD) continue;
    uintptr_t start = info->dlpi_addr + phdr.p_vaddr;
    if (start < object->start) object->start = start;
    if (start + phdr.p_memsz > object->end) object->end = start + phdr.p_memsz;
    // Stored without the bias, because section headers also give link-time addresses and are
    // compared with these.
    object->segments.push_back(LoadedSegment{phdr.p_vaddr, phdr.p_filesz});
  }
}

int VisitObject(dl_phdr_info* info, size_t, void* data) {
  Search* search = static_cast<Search*>(data);
  if (!Contains(info, search->address)) return 0;
  Describe(info, search->object);
  search->found = true;
  // A nonzero result stops dl_iterate_phdr, so later objects cannot overwrite the one found.
  return 1;
}

bool ReadAt(int fd, uint64_t offset, void* out, size_t size) {
  BYTE* bytes = static_cast<BYTE*>(out);
  while (size > 0) {
    // A read may return fewer bytes than asked, so the loop goes on from where it stopped. Zero
    // means the file ended early and counts as failure.
    ssize_t n = pread64(fd, bytes, size, (off64_t)offset);
    if (n <= 0) return false;
    bytes += n;
    offset += (uint64_t)n;
    size -= (size_t)n;
  }
  return true;
}

bool ReadSectionHeaders(int fd, std::vector<Elf32_Shdr>* headers, Elf32_Half* namesIndex) {
  Elf32_Ehdr elf;
  if (!ReadAt(fd, 0, &elf, sizeof elf)) return false;
  if (memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0 || elf.e_ident[EI_CLASS] != ELFCLASS32)
    return false;
  // The entry size must match because the headers are read straight into an array of Elf32_Shdr.
  // The check on e_shstrndx is what lets FindSectionHeader index headers without a test of its
  // own.
  if (elf.e_shentsize != sizeof(Elf32_Shdr) || elf.e_shnum == 0 || elf.e_shnum >= SHN_LORESERVE ||
      elf.e_shstrndx >= elf.e_shnum)
    return false;
  headers->resize(elf.e_shnum);
  *namesIndex = elf.e_shstrndx;
  return ReadAt(fd, elf.e_shoff, headers->data(), elf.e_shnum * sizeof(Elf32_Shdr));
}

// The result points into headers, so that vector must outlive it and stay unchanged.
const Elf32_Shdr* FindSectionHeader(int fd, const std::vector<Elf32_Shdr>& headers,
                                    Elf32_Half namesIndex, const char* name) {
  const Elf32_Shdr& namesHeader = headers[namesIndex];
  if (namesHeader.sh_type != SHT_STRTAB || namesHeader.sh_size > kMaxNameTableSize) return nullptr;
  std::string names(namesHeader.sh_size, '\0');
  if (!ReadAt(fd, namesHeader.sh_offset, names.data(), names.size())) return nullptr;
  size_t nameLength = strlen(name);
  for (const Elf32_Shdr& header : headers) {
    // An offset past the end would make compare throw.
    if (header.sh_name >= names.size()) continue;
    // The extra character takes in the terminating zero, so ".rsrc" is compared over 6 characters
    // and does not match ".rsrc2".
    if (names.compare(header.sh_name, nameLength + 1, name, nameLength + 1) == 0) return &header;
  }
  return nullptr;
}

bool InsideLoadedSegment(const LoadedObject& object, uintptr_t address, size_t size) {
  for (const LoadedSegment& segment : object.segments) {
    if (address < segment.address) continue;
    size_t offset = address - segment.address;
    // Compares against what is left of the segment instead of adding, which could wrap. For a
    // segment at 0x1000 with 0x300 file bytes, address 0x1200 has room for 0x100 bytes and no
    // more.
    if (offset <= segment.fileSize && size <= segment.fileSize - offset) return true;
  }
  return false;
}

}  // namespace

bool FindLoadedObject(const void* address, LoadedObject* object) {
  Search search = {reinterpret_cast<uintptr_t>(address), object, false};
  dl_iterate_phdr(VisitObject, &search);
  return search.found;
}

// Takes the section's place from the file but returns a pointer into the loaded image, so the
// bytes last only while the object stays loaded. On failure data and size are left untouched.
bool FindLoadedSection(const LoadedObject& object, const char* name, const BYTE** data,
                       size_t* size) {
  int fd = open(object.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<Elf32_Shdr> headers;
  Elf32_Half namesIndex = 0;
  const Elf32_Shdr* section = nullptr;
  if (ReadSectionHeaders(fd, &headers, &namesIndex))
    section = FindSectionHeader(fd, headers, namesIndex, name);
  close(fd);
  if (!section || section->sh_type != SHT_PROGBITS || !(section->sh_flags & SHF_ALLOC))
    return false;
  if (!InsideLoadedSegment(object, section->sh_addr, section->sh_size)) return false;
  *data = reinterpret_cast<const BYTE*>(object.bias + section->sh_addr);
  *size = section->sh_size;
  return true;
}
