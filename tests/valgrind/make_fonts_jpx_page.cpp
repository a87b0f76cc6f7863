// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the page that the valgrind tests place: make_fonts_jpx_page OUT.pdf
#include <stdio.h>

#include "fonts_jpx_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: make_fonts_jpx_page OUT.pdf\n");
    return 2;
  }
  std::string error;
  if (!WriteFontsJpxPage(argv[1], &error)) {
    fprintf(stderr, "make_fonts_jpx_page: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
