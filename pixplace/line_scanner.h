// SPDX-License-Identifier: GPL-2.0-or-later
// Reads words and numbers from one header line, the way the header formats
// of the image editor's files are laid out: each item is preceded by any
// amount of white space, and the first item that cannot be read ends the
// scan, so every later item is left as the caller initialised it.
#pragma once

#include <stddef.h>
#include <stdint.h>

class CLineScanner {
 public:
  explicit CLineScanner(const char* line) : pos(line), failed(false) {}

  CLineScanner& SkipWord();
  // Copies one word, cut to size - 1 characters; the rest of it is skipped.
  CLineScanner& Word(char* out, size_t size);
  // A decimal integer with optional sign; values beyond 32 bits saturate.
  CLineScanner& Int(int32_t* out);
  CLineScanner& SkipInt();
  CLineScanner& Float(float* out);

 private:
  void SkipSpace();
  const char* WordEnd() const;

  const char* pos;
  bool failed;
};
