// SPDX-License-Identifier: GPL-2.0-or-later
// DeleteFileA, which removes an extracted preview, and the multimedia file
// output the page's PostScript is written through. Files are made in the
// working folder, by relative names that mean the same on both targets.
#include <stdio.h>

#include "conformance.h"

namespace {

long FileSize(const char* path) {
  FILE* file = fopen(path, "rb");
  if (!file) return -1;
  fseek(file, 0, SEEK_END);
  long size = ftell(file);
  fclose(file);
  return size;
}

void DeleteCases() {
  FILE* file = fopen("conformance_delete.tmp", "wb");
  if (file) fclose(file);
  Report("DeleteFileA existing file", BoolText(DeleteFileA("conformance_delete.tmp")));
  Report("DeleteFileA deleted file", BoolText(DeleteFileA("conformance_delete.tmp")));
  Report("DeleteFileA in a missing folder", BoolText(DeleteFileA("no_such_folder/x.tmp")));
  Report("DeleteFileA folder", BoolText(DeleteFileA(".")));
  Report("DeleteFileA empty name", BoolText(DeleteFileA("")));
}

// A handle mmioOpenA never gave out: a host that hands the filter one gets
// refusals, not a crash.
void ForeignHandleCases() {
  int local = 0;
  HMMIO foreign = (HMMIO)&local;
  Report("mmioWrite foreign handle", Text("%ld", (long)mmioWrite(foreign, "ab", 2)));
  Report("mmioClose foreign handle", Text("%u", mmioClose(foreign, 0)));
}

void MmioCases() {
  char path[] = "conformance_mmio.tmp";
  HMMIO file = mmioOpenA(path, nullptr, MMIO_CREATE | MMIO_WRITE);
  Report("mmioOpenA create", file ? "handle" : "null");
  Report("mmioWrite 5 bytes", Text("%ld", (long)mmioWrite(file, "%!PS\n", 5)));
  Report("mmioWrite 0 bytes", Text("%ld", (long)mmioWrite(file, "", 0)));
  Report("mmioClose", Text("%u", mmioClose(file, 0)));
  Report("mmio file size after close", Text("%ld", FileSize(path)));

  file = mmioOpenA(path, nullptr, MMIO_CREATE | MMIO_WRITE);
  Report("mmioWrite after reopening", Text("%ld", (long)mmioWrite(file, "ab", 2)));
  mmioClose(file, 0);
  Report("mmio create truncates", Text("%ld", FileSize(path)));
  Report("mmioWrite closed handle", Text("%ld", (long)mmioWrite(file, "ab", 2)));
  Report("mmioClose closed handle", Text("%u", mmioClose(file, 0)));
  Report("mmio closed handle wrote nothing", Text("%ld", FileSize(path)));
  DeleteFileA(path);

  char missing[] = "no_such_folder/x.tmp";
  Report("mmioOpenA in a missing folder",
         mmioOpenA(missing, nullptr, MMIO_CREATE | MMIO_WRITE) ? "handle" : "null");
  Report("mmioWrite null handle", Text("%ld", (long)mmioWrite(nullptr, "ab", 2)));
  Report("mmioClose null handle", Text("%u", mmioClose(nullptr, 0)));
  ForeignHandleCases();
}

}  // namespace

void FileCases() {
  DeleteCases();
  MmioCases();
}
