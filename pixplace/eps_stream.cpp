// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_stream.h"

#include <string.h>

#include "hex_decoder.h"
#include "pixplace/eps_format.h"

namespace {

constexpr char kBitmapMarker[] = EPS_BITMAP_MARKER;

}  // namespace

CPEPSStream::CPEPSStream(const uint8_t* data, uint32_t size, HostServices* hostServices)
    : dataStart(data),
      readPos(0),
      dataEnd(data ? size : 0),
      hexTable{},
      header(data),
      services(hostServices),
      previewKind(PreviewNone),
      dosContainer(dataEnd >= kEpsDosSignatureSize &&
                   memcmp(dataStart, EPS_DOS_SIGNATURE, kEpsDosSignatureSize) == 0) {
  if (dosContainer) {
    if (HeaderField(EpsDosWmfOffset) != 0 || HeaderField(EpsDosWmfLength) != 0)
      previewKind = PreviewWmf;
    else if (HeaderField(EpsDosTiffOffset) != 0 || HeaderField(EpsDosTiffLength) != 0)
      previewKind = PreviewTiff;
  }
  InitHexTable();
}

// A header cut short by the end of the data reads as zero fields.
uint32_t CPEPSStream::HeaderField(uint32_t offset) const {
  if (dataEnd < 4 || offset > dataEnd - 4) return 0;
  const uint8_t* field = header + offset;
  return field[0] | field[1] << 8 | field[2] << 16 | static_cast<uint32_t>(field[3]) << 24;
}

void CPEPSStream::InitHexTable() { memcpy(hexTable, kHexDigits.value, sizeof hexTable); }

uint32_t CPEPSStream::RemainingBytes() const { return readPos < dataEnd ? dataEnd - readPos : 0; }

// The plain restarting search: every byte from the read position on is a
// candidate start, and a match must end before the end of the data.
bool CPEPSStream::FindText(const char* text) {
  size_t length = strlen(text);
  if (length == 0 || RemainingBytes() < length) return false;
  const uint8_t* last = dataStart + dataEnd - length;
  for (const uint8_t* start = dataStart + readPos; start <= last; ++start) {
    start = static_cast<const uint8_t*>(memchr(start, text[0], last - start + 1));
    if (!start) return false;
    if (memcmp(start, text, length) == 0) {
      readPos = static_cast<uint32_t>(start - dataStart);
      return true;
    }
  }
  return false;
}

int CPEPSStream::FindEitherText(const char* text, const char* other) {
  const size_t lengths[2] = {strlen(text), strlen(other)};
  const char* texts[2] = {text, other};
  const uint8_t* end = dataStart + dataEnd;
  for (const uint8_t* at = dataStart + readPos; at < end; ++at) {
    at = ActiveHexKernels().findEitherByte(at, end, text[0], other[0]);
    if (!at) return 0;
    const int which = *at == static_cast<uint8_t>(text[0]) ? 0 : 1;
    if (size_t(end - at) >= lengths[which] && memcmp(at, texts[which], lengths[which]) == 0) {
      readPos = static_cast<uint32_t>(at - dataStart);
      return which + 1;
    }
  }
  return 0;
}

bool CPEPSStream::ReadByte(uint8_t* out) {
  if (readPos >= dataEnd) return false;
  *out = dataStart[readPos++];
  return true;
}

bool CPEPSStream::ReadHexDigit(uint8_t* value) {
  while (readPos < dataEnd) {
    uint8_t digit = hexTable[dataStart[readPos++]];
    if (digit != kNoHexDigit) {
      *value = digit;
      return true;
    }
  }
  return false;
}

bool CPEPSStream::ReadHexByte(uint8_t* out) {
  uint8_t high;
  uint8_t low;
  if (!ReadHexDigit(&high)) return false;
  *out = static_cast<uint8_t>(high << 4);
  if (!ReadHexDigit(&low)) return false;
  *out = static_cast<uint8_t>(*out + low);
  return true;
}

// The bulk operations see the data from the read position on; a position
// beyond the data leaves nothing to read and stays where it is.
bool CPEPSStream::HexCursorAt(HexCursor* cursor) const {
  if (readPos >= dataEnd) return false;
  *cursor = {dataStart + readPos, dataStart + dataEnd};
  return true;
}

void CPEPSStream::MoveTo(const HexCursor& cursor) {
  readPos = static_cast<uint32_t>(cursor.pos - dataStart);
}

bool CPEPSStream::Decode(HexDecodeProc decode, uint8_t* out, uint32_t count) {
  HexCursor cursor;
  if (!HexCursorAt(&cursor)) return count == 0;
  bool read = decode(&cursor, out, count);
  MoveTo(cursor);
  return read;
}

bool CPEPSStream::ReadHexBytes(uint8_t* out, uint32_t count) {
  return Decode(ActiveHexKernels().decode, out, count);
}

bool CPEPSStream::ReadReversedHexTriples(uint8_t* out, uint32_t count) {
  return Decode(ActiveHexKernels().decodeReversed, out, count);
}

bool CPEPSStream::SkipHexBytes(uint64_t count) {
  if (count == 0) return true;
  HexCursor cursor;
  if (!HexCursorAt(&cursor)) return count == 0;
  bool skipped = ActiveHexKernels().countDigits(&cursor, 2 * count) == 2 * count;
  MoveTo(cursor);
  return skipped;
}

void CPEPSStream::SkipTextBytes(uint64_t count) {
  HexCursor cursor;
  if (!HexCursorAt(&cursor)) return;
  ActiveHexKernels().countTextBytes(&cursor, count);
  MoveTo(cursor);
}

bool CPEPSStream::ReadLine(char* buffer, size_t size) {
  if (readPos > dataEnd) return false;
  memset(buffer, 0, size);
  size_t copied = 0;
  while (copied + 1 < size && readPos < dataEnd && !IsLineEnd(dataStart[readPos]))
    buffer[copied++] = static_cast<char>(dataStart[readPos++]);
  while (readPos < dataEnd && IsLineEnd(dataStart[readPos])) ++readPos;
  return true;
}

// A DOS EPS container starts its PostScript at the header's offset, with or
// without previews; anything else is read from its first byte.
bool CPEPSStream::Rewind() {
  readPos = dosContainer ? HeaderField(EpsDosPostScriptOffset) : 0;
  return true;
}

// The image editor writes its hex data behind one of two markers: the bitmap
// call of the EndPageSetup layout, or two lines behind "BeginBinary".
bool CPEPSStream::SeekImageData() {
  Rewind();
  if (FindText("EndPageSetup")) {
    if (!FindText(kBitmapMarker)) return false;
    readPos += sizeof kBitmapMarker - 1;
    uint8_t lineEnd;
    ReadByte(&lineEnd);
    return true;
  }
  if (FindText("ImageData")) {
    if (!FindText("BeginBinary")) return false;
    char line[kLineBufferSize];
    ReadLine(line, sizeof line);
    ReadLine(line, sizeof line);
    return true;
  }
  return true;
}

// Only a section that lies wholly inside the data is reported.
bool CPEPSStream::GetPreviewSection(const uint8_t** address, uint32_t* length) const {
  if (previewKind == PreviewNone) return false;
  uint32_t offset = HeaderField(previewKind == PreviewWmf ? EpsDosWmfOffset : EpsDosTiffOffset);
  uint32_t size = HeaderField(previewKind == PreviewWmf ? EpsDosWmfLength : EpsDosTiffLength);
  if (offset > dataEnd || size > dataEnd - offset) return false;
  *address = dataStart + offset;
  *length = size;
  return true;
}
