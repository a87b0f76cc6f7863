// wsprintfA and wvsprintfA: the platform's small formatter. It knows the
// flags '-' and '0', a width, the size prefix 'l', and the conversions
// d i u x X c s and %%. Output stops at WSPRINTF_LIMIT - 1 characters and
// is always terminated, as the platform's buffer limit demands.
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
  int width;
};

// Writes body, padded to the width; zero padding goes after a minus sign.
void PutField(Output* out, const FieldFormat& field, const char* body, int length) {
  int pad = field.width > length ? field.width - length : 0;
  if (field.left) {
    for (int i = 0; i < length; ++i) out->Put(body[i]);
    out->Repeat(' ', pad);
    return;
  }
  if (field.zero && length > 0 && body[0] == '-') {
    out->Put('-');
    ++body;
    --length;
    out->Repeat('0', pad);
  } else {
    out->Repeat(field.zero ? '0' : ' ', pad);
  }
  for (int i = 0; i < length; ++i) out->Put(body[i]);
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

const char* ParseFieldFormat(const char* p, FieldFormat* field) {
  *field = FieldFormat{false, false, 0};
  for (;; ++p) {
    if (*p == '-') field->left = true;
    else if (*p == '0') field->zero = true;
    else break;
  }
  for (; *p >= '0' && *p <= '9'; ++p)
    if (field->width < WSPRINTF_LIMIT) field->width = field->width * 10 + (*p - '0');
  if (*p == 'l') ++p;
  return p;
}

// Formats one conversion; returns false for a conversion it does not know.
bool PutConversion(Output* out, char conversion, const FieldFormat& field, va_list* args) {
  char digits[12];
  switch (conversion) {
    case 'd':
    case 'i':
      PutField(out, field, digits, FormatSigned(digits, va_arg(*args, int32_t)));
      return true;
    case 'u':
      PutField(out, field, digits, FormatUnsigned(digits, va_arg(*args, uint32_t), 10, false));
      return true;
    case 'x':
    case 'X':
      PutField(out, field, digits,
               FormatUnsigned(digits, va_arg(*args, uint32_t), 16, conversion == 'X'));
      return true;
    case 'c': {
      char c = (char)va_arg(*args, int);
      PutField(out, FieldFormat{field.left, false, field.width}, &c, 1);
      return true;
    }
    case 's': {
      const char* s = va_arg(*args, const char*);
      if (!s) s = "(null)";
      size_t length = strnlen(s, WSPRINTF_LIMIT);
      PutField(out, FieldFormat{field.left, false, field.width}, s, (int)length);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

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
  return out.length;
}

int wsprintfA(LPSTR buffer, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  int length = wvsprintfA(buffer, format, args);
  va_end(args);
  return length;
}
