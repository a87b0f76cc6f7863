// SPDX-License-Identifier: GPL-2.0-or-later
// wsprintfA as the dialogs format their status line and tooltips, the
// conversions it knows, and where its 1024-byte output ends.
#include <limits.h>
#include <string.h>

#include "conformance.h"

namespace {

// The output buffer is larger than the platform's limit and filled with
// guard bytes, so a write past the limit shows.
const int kBufferSize = 2048;
// LimitCases builds strings of kLimit - 1 and kLimit characters from this, so its cases fall on
// either side of the edge.
const int kLimit = 1024;

// The text must be filled with 'G' before each call, because Describe finds the end of the writing
// by looking for that filler.
struct Output {
  int result;
  char text[kBufferSize];
};

// Length runs to the first terminator, or is the whole buffer if there is none. The bytes written
// are found by stepping back over trailing 'G's, so "ab" with its terminator gives length 2 and 3
// bytes written. The limit cases avoid output that ends in 'G', which would be taken for filler.
std::string Describe(const Output& out) {
  size_t length = strnlen(out.text, kBufferSize);
  size_t touched = kBufferSize;
  while (touched > 0 && out.text[touched - 1] == 'G') --touched;
  return Text("%d length %u bytes written %u", out.result, (unsigned)length, (unsigned)touched);
}

void ConversionCases() {
  Output out;
// The arguments are also turned into source text for the case name, which keeps names unique when
// only the values differ, and leaves INT_MIN spelled as written. That text is passed through %s,
// so its own percent signs are not read as conversions.
#define FORMAT_CASE(...)                                                                \
  do {                                                                                  \
    memset(out.text, 'G', sizeof out.text);                                             \
    out.result = wsprintfA(out.text, __VA_ARGS__);                                      \
    Report(Text("wsprintfA %s", #__VA_ARGS__),                                          \
           Text("%d ", out.result) + QuotedBytes(out.text, strnlen(out.text, kLimit))); \
  } while (0)
  FORMAT_CASE("Selected Page: %d of %d", 3, 9);
  FORMAT_CASE("Selected Page: %d of %d", 0, 1);
  FORMAT_CASE("Page %d", 32768);
  FORMAT_CASE("%d %i %ld", -42, INT_MIN, 7L);
  FORMAT_CASE("%u %lu", 4294967295u, 12ul);
  FORMAT_CASE("%u", -1);
  FORMAT_CASE("%x %X %lx", 0xbeefu, 0xbeefu, 0ul);
  FORMAT_CASE("[%c][%s]", 'A', "text");
  FORMAT_CASE("[%s]", (const char*)nullptr);
  FORMAT_CASE("[%5d][%-5d][%05d][%05d]", 42, 42, 42, -42);
  FORMAT_CASE("[%6s][%-6s][%3c]", "ab", "ab", 'z');
  FORMAT_CASE("[%08X]", 0x1234u);
  FORMAT_CASE("[%.3s][%.5d][%8.3d]", "abcdef", 42, 7);
  FORMAT_CASE("[%05s]", "ab");
  FORMAT_CASE("[%+d][% d][%#x]", 5, 5, 255u);
  FORMAT_CASE("[%#06x][%#x][%#.3X][%-#6x]", 10u, 0u, 10u, 10u);
  FORMAT_CASE("100%% %q");
  FORMAT_CASE("trailing %");
#undef FORMAT_CASE
}

void LimitCases() {
  // This string alone passes the limit, so the "tail" after it starts beyond the edge.
  const std::string longText(3000, 'x');
  const std::string exact(kLimit - 1, 'y');
  const std::string over(kLimit, 'z');
  Output out;
  memset(out.text, 'G', sizeof out.text);
  out.result = wsprintfA(out.text, "%s%s", longText.c_str(), "tail");
  Report("wsprintfA 3004 characters", Describe(out));
  memset(out.text, 'G', sizeof out.text);
  out.result = wsprintfA(out.text, "%s", exact.c_str());
  Report("wsprintfA 1023 characters", Describe(out));
  memset(out.text, 'G', sizeof out.text);
  out.result = wsprintfA(out.text, "%s", over.c_str());
  Report("wsprintfA 1024 characters", Describe(out));
  memset(out.text, 'G', sizeof out.text);
  // One digit padded to 2000 columns plus the bar would be 2001 characters, so here it is padding,
  // not an argument's text, that crosses the limit.
  out.result = wsprintfA(out.text, "%2000d|", 5);
  Report("wsprintfA width 2000", Describe(out));
  memset(out.text, 'G', sizeof out.text);
  out.result = wsprintfA(out.text, "%s", "");
  Report("wsprintfA empty", Describe(out));
}

}  // namespace

void FormatCases() {
  ConversionCases();
  LimitCases();
}
