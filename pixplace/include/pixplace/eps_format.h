// SPDX-License-Identifier: GPL-2.0-or-later
// What pixplace reads of a file, for the programs that write such files or
// tell them from others: the DOS EPS binary header and the text markers of
// the image editor's PostScript. Plain C as well as C++.
#pragma once

#include <stdint.h>

// The DOS EPS binary header: the signature, then little-endian 32-bit fields
// at these byte offsets, then a 16-bit checksum (0xFFFF for none).
#define EPS_DOS_SIGNATURE "\xC5\xD0\xD3\xC6"
enum {
  kEpsDosSignatureSize = 4,
  kEpsDosHeaderSize = 30,
};
enum EpsDosField {
  EpsDosPostScriptOffset = 4,
  EpsDosPostScriptLength = 8,
  EpsDosWmfOffset = 12,
  EpsDosWmfLength = 16,
  EpsDosTiffOffset = 20,
  EpsDosTiffLength = 24,
  EpsDosChecksum = 28,
};

// Text markers, matched byte for byte. The creator comment names the editor;
// the image data follows the bitmap marker of the EndPageSetup layout; the
// embedded block and the clipping path are announced by their own lines.
#define EPS_CREATOR_TEXT "Tavix QUARNEL"
#define EPS_BITMAP_MARKER "@cc load @BMP"
#define EPS_BLOCK_MARKER "QuarnelBegin"
#define EPS_PATH_MARKER "SetClippingRegion"
