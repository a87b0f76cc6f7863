// SPDX-License-Identifier: GPL-2.0-or-later
// mkpdf OUT.pdf [--pages N] [--size WxH] [--text] [--photo]
// Writes a PDF of N pages (1 by default) of WxH points (612x792 by default),
// each showing four coloured quadrants, the last one telling the page apart;
// --photo covers the top left one with a grainy image.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "pdf_maker.h"

namespace {

int Usage() {
  fprintf(stderr, "usage: mkpdf OUT.pdf [--pages N] [--size WxH] [--text] [--photo]\n");
  return 2;
}

bool ParseCount(const char* text, int* count) {
  char* end = nullptr;
  long value = strtol(text, &end, 10);
  // Rejects empty text and trailing characters such as "5a". The range also catches overflow,
  // because strtol then returns a limit of long.
  if (*text == '\0' || *end != '\0' || value < 1 || value > 10000) return false;
  *count = static_cast<int>(value);
  return true;
}

bool ParseSize(const char* text, PdfPageSize* size) {
  char* end = nullptr;
  double width = strtod(text, &end);
  // The first number must end exactly at the "x": "612x792" leaves "792" for the second strtod.
  if (end == text || *end != 'x') return false;
  const char* heightText = end + 1;
  double height = strtod(heightText, &end);
  if (end == heightText || *end != '\0') return false;
  // Written as a negated range so that NaN, which strtod accepts, fails too; every comparison with
  // it is false.
  if (!(width >= 1 && width <= 14400 && height >= 1 && height <= 14400)) return false;
  *size = {width, height};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const char* out = nullptr;
  int pages = 1;
  PdfPageSize size = {612, 792};
  PdfOptions options;
  for (int i = 1; i < argc; ++i) {
    bool hasValue = i + 1 < argc;
    if (strcmp(argv[i], "--pages") == 0 && hasValue) {
      if (!ParseCount(argv[++i], &pages)) return Usage();
    } else if (strcmp(argv[i], "--size") == 0 && hasValue) {
      if (!ParseSize(argv[++i], &size)) return Usage();
    } else if (strcmp(argv[i], "--text") == 0) {
      options.withText = true;
    } else if (strcmp(argv[i], "--photo") == 0) {
      options.withPhoto = true;
    } else if (argv[i][0] != '-' && !out) {
      out = argv[i];
    } else {
      return Usage();
    }
  }
  if (!out) return Usage();
  options.pages.assign(pages, size);
  std::string error;
  if (!WriteTestPdf(out, options, &error)) {
    fprintf(stderr, "mkpdf: %s: %s\n", out, error.c_str());
    return 1;
  }
  return 0;
}
