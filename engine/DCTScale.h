// SPDX-License-Identifier: GPL-2.0-or-later
// Decoding a DCT (JPEG) image stream at a reduced size, for a device that
// draws the image smaller than it is. Declared apart from DCTStream.h, so
// that a device needs no libjpeg headers to ask for it.
#ifndef DCTSCALE_H
#define DCTSCALE_H

class Stream;

// Asks str's next reset to decode at 1/denominator of the full size (1, 2,
// 4 or 8) when str is a DCT stream; false for any other stream.
bool setDCTScaleDenominator(Stream *str, int denominator);

// The denominator str's last reset chose: 1 unless str is a DCT stream
// whose data has the size its dictionary declares.
int getDCTScaleDenominator(Stream *str);

#endif
