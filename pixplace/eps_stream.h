// SPDX-License-Identifier: GPL-2.0-or-later
// Reading cursor over the bytes of an EPS file held in memory by the host.
// Tells plain PostScript from a DOS EPS container, finds text markers, reads
// text lines and hexadecimal bytes, and locates the image data and previews.
#pragma once

#include <stddef.h>
#include <stdint.h>

struct HexCursor;
struct HostServices;

enum PreviewKind : int32_t {
  PreviewWmf = 0,
  PreviewTiff = 1,
  PreviewNone = 2,
};

// Every line buffer handed to ReadLine has this size.
constexpr size_t kLineBufferSize = 240;

class CPEPSStream {
 public:
  CPEPSStream(const uint8_t* data, uint32_t size, HostServices* services);

  // Forward search from the read position; on success the read position is on
  // the first byte of the match, else it is unchanged.
  bool FindText(const char* text);
  // Both searches in one pass: moves to the first match of either text and
  // answers 1 for text, 2 for other; 0, the position unchanged, when neither
  // occurs. The texts must begin with different bytes.
  int FindEitherText(const char* text, const char* other);
  bool ReadByte(uint8_t* out);
  // Assembles one byte from the next two hex digits, skipping anything else.
  bool ReadHexByte(uint8_t* out);
  // The bulk forms: exactly what count calls of ReadHexByte give, stopping
  // at the first that fails.
  bool ReadHexBytes(uint8_t* out, uint32_t count);
  // Groups of three bytes each stored in reverse order, as when the calls
  // for a group fill its bytes from the last to the first.
  bool ReadReversedHexTriples(uint8_t* out, uint32_t count);
  bool SkipHexBytes(uint64_t count);
  // Moves past count bytes that are not CR, LF or FF, or to the end.
  void SkipTextBytes(uint64_t count);
  // Copies one line (without its line end) into a zeroed buffer, then skips
  // every line end that follows. Fails only when the position lies beyond
  // the data.
  bool ReadLine(char* buffer, size_t size);
  bool Rewind();
  bool SeekImageData();
  bool GetPreviewSection(const uint8_t** address, uint32_t* length) const;

  PreviewKind Preview() const { return previewKind; }
  // Bytes left between the read position and the end of the data.
  uint32_t RemainingBytes() const;
  // Moves the read position to the end of the data, as a read that ran out would.
  void SkipToEnd() { readPos = dataEnd; }

 private:
  uint32_t HeaderField(uint32_t offset) const;
  void InitHexTable();
  bool ReadHexDigit(uint8_t* value);
  bool HexCursorAt(HexCursor* cursor) const;
  void MoveTo(const HexCursor& cursor);
  bool Decode(bool (*decode)(HexCursor*, uint8_t*, uint32_t), uint8_t* out, uint32_t count);

  // Positions are offsets from dataStart: dataEnd is the byte count, and
  // readPos may lie beyond it when a container points past its data.
  const uint8_t* dataStart;
  uint32_t readPos;
  uint32_t dataEnd;
  uint8_t hexTable[256];
  const uint8_t* header;
  HostServices* services;
  PreviewKind previewKind;
  bool dosContainer;  // the data starts with the DOS EPS signature
};
