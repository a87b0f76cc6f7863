// SPDX-License-Identifier: GPL-2.0-or-later
// Strings: lstrlenA, and wsprintfA and wvsprintfA, the platform's small
// formatter. The formatter knows the flags '-', '0' and '#', a width, a
// precision, the size prefix 'l', and the conversions d i u x X c s and %%.
// Output stops at WSPRINTF_LIMIT - 1 characters and is always terminated, as
// the platform's buffer limit demands; output that reaches the limit answers
// WSPRINTF_LIMIT.
#include <stdarg.h>
#include <string.h>

#include "windows.h"

namespace {

struct Output {
  char* text;
  int length;

  void Put(char c) {
    if (length < WSPRINTF_LIMIT - 1) text[length++] = c;
  }
  void Repeat(char c, int count) {
    for (int i = 0; i < count; ++i) Put(c);
  }
};

struct FieldFormat {
  bool left;
  bool zero;
  bool hexPrefix;
  int width;
  int precision;  // -1 when none is given
};

void PutText(Output* out, const char* text, int length) {
  for (int i = 0; i < length; ++i) out->Put(text[i]);
}

// Writes body, padded to the width; zero padding goes after a minus sign.
// A prefix ("0x") goes right before the body and its zeros, and the width
// does not count it, as on the platform.
void PutField(Output* out, const FieldFormat& field, const char* body, int length,
              const char* prefix = "") {
  int pad = field.width > length ? field.width - length : 0;
  int prefixLength = (int)strlen(prefix);
  if (field.left) {
    PutText(out, prefix, prefixLength);
    PutText(out, body, length);
    out->Repeat(' ', pad);
    return;
  }
  if (!field.zero) out->Repeat(' ', pad);
  PutText(out, prefix, prefixLength);
  if (field.zero && length > 0 && body[0] == '-') {
    out->Put('-');
    ++body;
    --length;
  }
  if (field.zero) out->Repeat('0', pad);
  PutText(out, body, length);
}

// Digits of value in the given base, into digits (at least 12 bytes).
int FormatUnsigned(char* digits, uint32_t value, unsigned base, bool upper) {
  const char* symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char reversed[12];
  int count = 0;
  do {
    reversed[count++] = symbols[value % base];
    value /= base;
  } while (value);
  for (int i = 0; i < count; ++i) digits[i] = reversed[count - 1 - i];
  return count;
}

int FormatSigned(char* digits, int32_t value) {
  if (value >= 0) return FormatUnsigned(digits, (uint32_t)value, 10, false);
  digits[0] = '-';
  return 1 + FormatUnsigned(digits + 1, 0u - (uint32_t)value, 10, false);
}

// Digits of a width or precision, kept below the limit.
const char* ParseCount(const char* p, int* count) {
  for (; *p >= '0' && *p <= '9'; ++p)
    if (*count < WSPRINTF_LIMIT) *count = *count * 10 + (*p - '0');
  return p;
}

const char* ParseFieldFormat(const char* p, FieldFormat* field) {
  *field = FieldFormat{false, false, false, 0, -1};
  for (;; ++p) {
    if (*p == '-')
      field->left = true;
    else if (*p == '0')
      field->zero = true;
    else if (*p == '#')
      field->hexPrefix = true;
    else
      break;
  }
  p = ParseCount(p, &field->width);
  if (*p == '.') {
    field->precision = 0;
    p = ParseCount(p + 1, &field->precision);
  }
  if (*p == 'l') ++p;
  return p;
}

// A number's digits with at least precision of them, after any sign; digits
// holds at least 12 + WSPRINTF_LIMIT bytes.
int WidenToPrecision(char* digits, int length, int precision) {
  int sign = length > 0 && digits[0] == '-' ? 1 : 0;
  int zeros = precision - (length - sign);
  if (zeros <= 0) return length;
  memmove(digits + sign + zeros, digits + sign, (size_t)(length - sign));
  memset(digits + sign, '0', (size_t)zeros);
  return length + zeros;
}

void PutHex(Output* out, const FieldFormat& field, uint32_t value, bool upper) {
  char digits[12 + WSPRINTF_LIMIT];
  int length = WidenToPrecision(digits, FormatUnsigned(digits, value, 16, upper), field.precision);
  PutField(out, field, digits, length, field.hexPrefix ? (upper ? "0X" : "0x") : "");
}

// Formats one conversion; returns false for a conversion it does not know.
bool PutConversion(Output* out, char conversion, const FieldFormat& field, va_list* args) {
  char digits[12 + WSPRINTF_LIMIT];
  switch (conversion) {
    case 'd':
    case 'i': {
      int length = FormatSigned(digits, va_arg(*args, int32_t));
      PutField(out, field, digits, WidenToPrecision(digits, length, field.precision));
      return true;
    }
    case 'u': {
      int length = FormatUnsigned(digits, va_arg(*args, uint32_t), 10, false);
      PutField(out, field, digits, WidenToPrecision(digits, length, field.precision));
      return true;
    }
    case 'x':
    case 'X':
      PutHex(out, field, va_arg(*args, uint32_t), conversion == 'X');
      return true;
    case 'c': {
      char c = (char)va_arg(*args, int);
      PutField(out, FieldFormat{field.left, false, false, field.width, -1}, &c, 1);
      return true;
    }
    case 's': {
      const char* s = va_arg(*args, const char*);
      if (!s) s = "(null)";
      size_t most = field.precision >= 0 ? (size_t)field.precision : WSPRINTF_LIMIT;
      size_t length = strnlen(s, most);
      PutField(out, FieldFormat{field.left, false, false, field.width, -1}, s, (int)length);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

int WINAPI lstrlenA(LPCSTR text) { return text ? (int)strlen(text) : 0; }

int WINAPI wvsprintfA(LPSTR buffer, LPCSTR format, va_list args) {
  if (!buffer) return 0;
  Output out = {buffer, 0};
  va_list rest;
  va_copy(rest, args);
  for (const char* p = format ? format : ""; *p; ++p) {
    if (*p != '%') {
      out.Put(*p);
      continue;
    }
    FieldFormat field;
    p = ParseFieldFormat(p + 1, &field);
    if (!*p) break;
    if (!PutConversion(&out, *p, field, &rest)) out.Put(*p);
  }
  va_end(rest);
  buffer[out.length] = '\0';
  return out.length < WSPRINTF_LIMIT - 1 ? out.length : WSPRINTF_LIMIT;
}

int wsprintfA(LPSTR buffer, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  int length = wvsprintfA(buffer, format, args);
  va_end(args);
  return length;
}
