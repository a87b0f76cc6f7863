// SPDX-License-Identifier: GPL-2.0-or-later
// EPS inputs of the malformed-input table: files of the image editor's kind
// written by the EPS writer and then changed in one place, and files of
// other writers.
#pragma once

#include <stdint.h>

#include <string>

#include "eps_fixtures.h"
#include "pixplace/eps_format.h"

// Every file made here holds an image of this size, 24 bits deep, at 300
// dots per inch.
constexpr int32_t kEpsWidth = 12;
constexpr int32_t kEpsHeight = 8;

EpsFixture ImageFixture(EpsLayout layout = EpsLayout::EndPageSetup);
// An embedded block of three bytes; a closed clipping path of four points.
void AddBlock(EpsFixture* fixture);
void AddPath(EpsFixture* fixture);

// Files of the EndPageSetup layout unless named otherwise. The block's count
// line reads "%%QuarnelBegin 3", the path's "%SetClippingRegion 4 eoclip".
Bytes PlainEps();
Bytes ImageDataEps();
Bytes EpsWithBlock();
Bytes EpsWithPath();
Bytes EpsWithBlockAndPath();
// DOS EPS files whose one preview is a real metafile or TIFF picture.
Bytes DosEpsWithWmf();
Bytes DosEpsWithTiff();
// A DOS EPS file whose TIFF preview is one strip of these bytes under this
// compression (libtiff's code), whether or not they decode.
Bytes DosEpsWithTiffStrip(uint16_t compression, const Bytes& strip);
// An EPS with an image as another PostScript writer makes it: no creator
// comment of the image editor.
Bytes OtherWritersEps();

// The file with the whole line that holds text replaced by line (without
// its line end); text must occur.
Bytes ReplaceLine(const Bytes& file, const std::string& text, const std::string& line);
// The parameter line of each layout with these numbers. The EndPageSetup
// line ends in " 1 0 @bmp", the ImageData line starts with "%ImageData:".
std::string EndPageSetupParameters(const std::string& width, const std::string& height,
                                   const std::string& bits, const std::string& components,
                                   const std::string& sizeX, const std::string& sizeY);
std::string ImageDataParameters(const std::string& width, const std::string& height,
                                const std::string& bits, const std::string& components,
                                const std::string& densityX, const std::string& densityY);

// The file with one 32-bit field of its DOS EPS header set to value.
Bytes SetDosField(Bytes file, EpsDosField field, uint32_t value);

// The first length bytes of the file.
Bytes Cut(const Bytes& file, size_t length);
// A plain file cut in the middle of its stored row with this number.
Bytes CutInRow(int32_t row);
// Every LF of the file turned into a CR.
Bytes WithCrLineEnds(const Bytes& lfFile);
