// SPDX-License-Identifier: GPL-2.0-or-later
//========================================================================
//
// ZlibFlateStream.h
//
// Flate decoding for poppler's core by zlib, in this project's engine
// build. Compressed bytes are read in blocks and inflated into a buffer
// that readers copy from in bulk. Where zlib finds the data damaged, the
// stream goes on with poppler's own decoder from the same place, so that
// damaged data decodes exactly as poppler's decoder decodes it.
//
// This file is under the GPLv2 or later license, as the engine it is
// built into.
//
//========================================================================

#ifndef ZLIBFLATESTREAM_H
#define ZLIBFLATESTREAM_H

#include "poppler-config.h"
#include "Object.h"
#include "Stream.h"

extern "C" {
#include <zlib.h>
}

// The Flate filter over str: poppler's decoder for an inline image's data,
// which lies inside a content stream that must not be read past its end,
// and a ZlibFlateStream for every other.
Stream *makeFlateStream(Stream *str, int predictor, int columns, int colors, int bits);

class ZlibFlateStream : public FilterStream
{
public:
    ZlibFlateStream(Stream *strA, int predictor, int columns, int colors, int bits);
    ~ZlibFlateStream() override;
    ZlibFlateStream(const ZlibFlateStream &) = delete;
    ZlibFlateStream &operator=(const ZlibFlateStream &) = delete;

    StreamKind getKind() const override { return strFlate; }
    void reset() override;
    void unfilteredReset() override;
    int getChar() override;
    int lookChar() override;
    int getRawChar() override;
    void getRawChars(int nChars, int *buffer) override;
    GooString *getPSFilter(int psLevel, const char *indent) override;
    bool isBinary(bool last = true) const override;

private:
    bool hasGetChars() override { return true; }
    int getChars(int nChars, unsigned char *buffer) override;

    // Back to the first byte of the data; reads and checks the two header
    // bytes as poppler's decoder does.
    void restart(bool unfiltered);
    bool readHeader();
    // The next decoded bytes into the buffer; false at the end of the data.
    bool fill();
    bool inflateSome();
    // Poppler's decoder from the start of the data, past what zlib decoded.
    bool startDecoder();
    int nextRawChar()
    {
        if (outPos == outEnd && !fill()) {
            return EOF;
        }
        return out[outPos++];
    }

    StreamPredictor *pred;
    z_stream inflater;
    bool inflaterReady; // set up, so that it must be ended
    bool finished; // the data ended: its end, or no more input
    bool damaged; // zlib refused the data: the rest comes from the decoder
    Stream *decoder; // poppler's, over str, once the data proved damaged
    Goffset inflated; // bytes zlib gave since the start of the data
    int outPos;
    int outEnd;
    unsigned char in[16384];
    unsigned char out[32768];
};

#endif
