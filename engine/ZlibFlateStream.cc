// SPDX-License-Identifier: GPL-2.0-or-later
//========================================================================
//
// ZlibFlateStream.cc
//
// Flate decoding for poppler's core by zlib; see ZlibFlateStream.h.
//
// This file is under the GPLv2 or later license, as the engine it is
// built into.
//
//========================================================================

#include <config.h>

#include <algorithm>
#include <cstring>

#include "Error.h"
#include "ZlibFlateStream.h"

namespace {

// str as poppler's decoder reads it, still owned by the stream that lends it.
class BorrowedStream : public FilterStream
{
public:
    explicit BorrowedStream(Stream *strA) : FilterStream(strA) { }
    StreamKind getKind() const override { return str->getKind(); }
    // Resetting the decoder built over this wrapper therefore rewinds the lender's own input,
    // which startDecoder relies on.
    void reset() override { str->reset(); }
    int getChar() override { return str->getChar(); }
    int lookChar() override { return str->lookChar(); }
    bool isBinary(bool last = true) const override { return str->isBinary(last); }

private:
    bool hasGetChars() override { return true; }
    int getChars(int nChars, unsigned char *buffer) override { return str->doGetChars(nChars, buffer); }
};

} // namespace

Stream *makeFlateStream(Stream *str, int predictor, int columns, int colors, int bits)
{
    if (dynamic_cast<EmbedStream *>(str)) {
        return new FlateStream(str, predictor, columns, colors, bits);
    }
    return new ZlibFlateStream(str, predictor, columns, colors, bits);
}

ZlibFlateStream::ZlibFlateStream(Stream *strA, int predictor, int columns, int colors, int bits) : FilterStream(strA)
{
    pred = nullptr;
    // Predictor 1 means none. A predictor that fails isOk is dropped too, and readers then get the
    // inflated bytes as they are.
    if (predictor != 1) {
        pred = new StreamPredictor(this, predictor, columns, colors, bits);
        if (!pred->isOk()) {
            delete pred;
            pred = nullptr;
        }
    }
    // inflateInit2 reads the allocator and input fields, so they must be zero first; null
    // allocators select zlib's own.
    memset(&inflater, 0, sizeof inflater);
    // Raw deflate data: the header is checked here, as poppler's decoder
    // checks it, and the checksum behind the data is not read, as poppler's
    // decoder does not read it.
    inflaterReady = inflateInit2(&inflater, -MAX_WBITS) == Z_OK;
    // Until the first reset, fill finds nothing to do and reads give EOF.
    finished = true;
    damaged = false;
    decoder = nullptr;
    inflated = 0;
    outPos = outEnd = 0;
}

ZlibFlateStream::~ZlibFlateStream()
{
    if (inflaterReady) {
        inflateEnd(&inflater);
    }
    // Goes before str, because it reads str through a BorrowedStream.
    delete decoder;
    delete pred;
    delete str;
}

void ZlibFlateStream::reset()
{
    restart(false);
}

// As poppler's decoder: the data is not decoded after this reset.
void ZlibFlateStream::unfilteredReset()
{
    restart(true);
}

void ZlibFlateStream::restart(bool unfiltered)
{
    delete decoder;
    decoder = nullptr;
    inflated = 0;
    outPos = outEnd = 0;
    // inflateReset leaves avail_in alone, so input left from an earlier pass would otherwise be
    // inflated as the start of the data.
    inflater.avail_in = 0;
    if (unfiltered) {
        str->unfilteredReset();
        finished = true;
        damaged = false;
        return;
    }
    str->reset();
    // Without a working inflater the header is left unread and inflated stays 0, so the first fill
    // hands the whole stream to poppler's decoder.
    damaged = !inflaterReady || inflateReset(&inflater) != Z_OK;
    // A bad header ends the data instead of marking it damaged: the stream is then empty and the
    // decoder is not tried.
    finished = !damaged && !readHeader();
}

bool ZlibFlateStream::readHeader()
{
    const int cmf = str->getChar();
    const int flg = str->getChar();
    if (cmf == EOF || flg == EOF) {
        return false;
    }
    if ((cmf & 0x0f) != 0x08) {
        error(errSyntaxError, getPos(), "Unknown compression method in flate stream");
        return false;
    }
    // The two bytes, read as one big-endian number, must be a multiple of 31: 0x78 0x01 gives
    // 30721 = 31 * 991.
    if ((((cmf << 8) + flg) % 31) != 0) {
        error(errSyntaxError, getPos(), "Bad FCHECK in flate stream");
        return false;
    }
    if (flg & 0x20) {
        error(errSyntaxError, getPos(), "FDICT bit set in flate stream");
        return false;
    }
    return true;
}

// Discards what the buffer holds, so callers come here only once outPos has reached outEnd.
bool ZlibFlateStream::fill()
{
    outPos = outEnd = 0;
    if (!finished && !damaged) {
        inflateSome();
    }
    // Bytes that zlib gave before the damage are handed out first; the decoder takes over in this
    // call only if there were none.
    if (outEnd == 0 && damaged) {
        if (!decoder && !startDecoder()) {
            return false;
        }
        outEnd = std::max(decoder->doGetChars(sizeof out, out), 0);
    }
    return outEnd > 0;
}

bool ZlibFlateStream::inflateSome()
{
    // Goes round again when inflate took input without giving output.
    while (!finished && !damaged && outEnd == 0) {
        if (inflater.avail_in == 0) {
            const int got = str->doGetChars(sizeof in, in);
            // Input that stops before the deflate end marker counts as a plain end, not as damage.
            if (got <= 0) {
                finished = true;
                break;
            }
            inflater.next_in = in;
            inflater.avail_in = static_cast<uInt>(got);
        }
        inflater.next_out = out;
        inflater.avail_out = sizeof out;
        // Z_BUF_ERROR with no input left only asks for more, so the loop refills; other failures
        // mark the data damaged.
        const int status = inflate(&inflater, Z_NO_FLUSH);
        outEnd = static_cast<int>(sizeof out - inflater.avail_out);
        inflated += outEnd;
        if (status == Z_STREAM_END) {
            finished = true;
        } else if (status != Z_OK && (status != Z_BUF_ERROR || inflater.avail_in > 0)) {
            error(errSyntaxError, getPos(), "Damaged data in flate stream");
            damaged = true;
        }
    }
    return outEnd > 0;
}

// Up to the place where zlib stopped, both decoders give the same bytes.
bool ZlibFlateStream::startDecoder()
{
    // Predictor 1 here, since pred still works on the bytes this stream gives out.
    decoder = new FlateStream(new BorrowedStream(str), 1, 0, 0, 0);
    decoder->reset();
    // Decodes again and drops what readers already had, using out as scratch space: for 70000
    // bytes, reads of up to 32768, 32768 and 4464.
    for (Goffset left = inflated; left > 0;) {
        const int got = decoder->doGetChars(static_cast<int>(std::min<Goffset>(left, sizeof out)), out);
        if (got <= 0) {
            return false;
        }
        left -= got;
    }
    return true;
}

int ZlibFlateStream::getChars(int nChars, unsigned char *buffer)
{
    if (pred) {
        return pred->getChars(nChars, buffer);
    }
    int done = 0;
    // fill runs only once the buffer is used up, so a short count means the data ended.
    while (done < nChars && (outPos < outEnd || fill())) {
        const int count = std::min(nChars - done, outEnd - outPos);
        memcpy(buffer + done, out + outPos, static_cast<size_t>(count));
        outPos += count;
        done += count;
    }
    return done;
}

// Bypasses pred, which is built over this stream and would otherwise call back into itself. Past
// the end, each entry is EOF.
void ZlibFlateStream::getRawChars(int nChars, int *buffer)
{
    for (int i = 0; i < nChars; ++i) {
        buffer[i] = nextRawChar();
    }
}

int ZlibFlateStream::getChar()
{
    return pred ? pred->getChar() : nextRawChar();
}

int ZlibFlateStream::getRawChar()
{
    return nextRawChar();
}

int ZlibFlateStream::lookChar()
{
    if (pred) {
        return pred->lookChar();
    }
    if (outPos == outEnd && !fill()) {
        return EOF;
    }
    // outPos stays put, so the next read returns this byte again.
    return out[outPos];
}

GooString *ZlibFlateStream::getPSFilter(int psLevel, const char *indent)
{
    GooString *s;

    // The filter text written below carries no predictor settings, so a stream with one is
    // refused.
    if (psLevel < 3 || pred) {
        return nullptr;
    }
    if (!(s = str->getPSFilter(psLevel, indent))) {
        return nullptr;
    }
    s->append(indent)->append("<< >> /FlateDecode filter\n");
    return s;
}

bool ZlibFlateStream::isBinary(bool /*last*/) const
{
    return str->isBinary(true);
}
