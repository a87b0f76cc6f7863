/*
 * Each public reader returns the scanner itself, so a line is read as one chain of calls that
 * share pos and failed. Once failed is set, later calls return before they move pos or write their
 * output.
 */
#include "line_scanner.h"

#include <stdlib.h>
#include <string.h>

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void CLineScanner::SkipSpace() {
  while (IsSpace(*pos)) ++pos;
}

const char* CLineScanner::WordEnd() const {
  const char* end = pos;
  while (*end && !IsSpace(*end)) ++end;
  return end;
}

CLineScanner& CLineScanner::SkipWord() {
  if (failed) return *this;
  SkipSpace();
  const char* end = WordEnd();
  failed = end == pos;
  pos = end;
  return *this;
}

CLineScanner& CLineScanner::Word(char* out, size_t size) {
  if (failed) return *this;
  SkipSpace();
  const char* end = WordEnd();
  failed = end == pos;
  // With size 0 nothing is written, not even the terminator, since size - 1 would wrap round.
  if (!failed && size > 0) {
    size_t length = static_cast<size_t>(end - pos);
    if (length > size - 1) length = size - 1;
    memcpy(out, pos, length);
    out[length] = '\0';
  }
  pos = end;
  return *this;
}

CLineScanner& CLineScanner::Int(int32_t* out) {
  if (failed) return *this;
  SkipSpace();
  const char* cursor = pos;
  bool negative = *cursor == '-';
  if (*cursor == '-' || *cursor == '+') ++cursor;
  if (!IsDigit(*cursor)) {
    failed = true;
    return *this;
  }
  int64_t magnitude = 0;
  // One above INT32_MAX, so that -2147483648 keeps its full magnitude; a positive value that
  // reaches it is cut to 2147483647 below.
  constexpr int64_t kLimit = int64_t{INT32_MAX} + 1;
  for (; IsDigit(*cursor); ++cursor) {
    magnitude = magnitude * 10 + (*cursor - '0');
    // Capping at every digit keeps the next multiplication by 10 within 64 bits, while the
    // remaining digits are still consumed.
    if (magnitude > kLimit) magnitude = kLimit;
  }
  int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) value = INT32_MAX;
  *out = static_cast<int32_t>(value);
  pos = cursor;
  return *this;
}

CLineScanner& CLineScanner::SkipInt() {
  int32_t ignored;
  return Int(&ignored);
}

CLineScanner& CLineScanner::Float(float* out) {
  if (failed) return *this;
  SkipSpace();
  char* end;
  float value = strtof(pos, &end);
  failed = end == pos;
  if (!failed) *out = value;
  pos = end;
  return *this;
}
