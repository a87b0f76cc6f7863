// SPDX-License-Identifier: GPL-2.0-or-later
//========================================================================
//
// PredictedFlateEncoder.cc
//
// Rows compressed with the PNG Up filter; see PredictedFlateEncoder.h.
//
// This file is under the GPLv2 or later license, as the engine it is
// built into.
//
//========================================================================

#include <config.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>

#include "PredictedFlateEncoder.h"

extern "C" {
#include <zlib.h>
}

namespace {

// Level 1: on photographs the Up filter leaves little that a longer search
// finds, so higher levels cost two to three times the time for 1 to 2 %.
const int kLevel = 1;
const size_t kBlockBytes = 1 << 20;
const unsigned char kUpTag = 2;

int blockRows(size_t rowBytes, int rows)
{
    const size_t fit = rowBytes == 0 ? 1 : std::max<size_t>(1, kBlockBytes / rowBytes);
    return static_cast<int>(std::min<size_t>(fit, static_cast<size_t>(std::max(rows, 1))));
}

size_t blocksAtOnce()
{
    const unsigned int cores = std::thread::hardware_concurrency();
    return std::clamp<size_t>(cores, 2, 8);
}

} // namespace

struct PredictedFlateEncoder::Block
{
    std::vector<unsigned char> samples; // rows as they came
    std::vector<unsigned char> before; // the row above the first
    size_t rowBytes = 0;
    bool last = false;
    std::vector<unsigned char> compressed;
    unsigned long checksum = 0;
    size_t filteredLength = 0;
    bool compressedWell = false;
};

namespace {

using Block = PredictedFlateEncoder::Block;

void filterRows(const Block &block, std::vector<unsigned char> *filtered)
{
    const size_t rowCount = block.samples.size() / block.rowBytes;
    filtered->resize(rowCount * (block.rowBytes + 1));
    const unsigned char *above = block.before.data();
    unsigned char *out = filtered->data();
    for (size_t row = 0; row < rowCount; ++row) {
        const unsigned char *line = block.samples.data() + row * block.rowBytes;
        *out++ = kUpTag;
        for (size_t i = 0; i < block.rowBytes; ++i) {
            *out++ = static_cast<unsigned char>(line[i] - above[i]);
        }
        above = line;
    }
}

// Raw deflate blocks of the filtered rows, ended by a sync flush, or by the
// final block for the image's last rows.
bool deflateRows(const std::vector<unsigned char> &filtered, bool last, std::vector<unsigned char> *compressed)
{
    z_stream deflater {};
    if (deflateInit2(&deflater, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return false;
    }
    compressed->resize(deflateBound(&deflater, filtered.size()) + 16);
    deflater.next_in = const_cast<Bytef *>(filtered.data());
    deflater.avail_in = filtered.size();
    deflater.next_out = compressed->data();
    deflater.avail_out = compressed->size();
    const int status = deflate(&deflater, last ? Z_FINISH : Z_SYNC_FLUSH);
    const bool done = last ? status == Z_STREAM_END : status == Z_OK && deflater.avail_in == 0 && deflater.avail_out > 0;
    compressed->resize(deflater.total_out);
    deflateEnd(&deflater);
    return done;
}

std::unique_ptr<Block> compressBlock(std::unique_ptr<Block> block)
{
    try {
        std::vector<unsigned char> filtered;
        filterRows(*block, &filtered);
        block->filteredLength = filtered.size();
        block->checksum = adler32(adler32(0, Z_NULL, 0), filtered.data(), filtered.size());
        block->compressedWell = deflateRows(filtered, block->last, &block->compressed);
    } catch (const std::bad_alloc &) {
        block->compressedWell = false;
    }
    block->samples = std::vector<unsigned char>();
    return block;
}

} // namespace

PredictedFlateEncoder::PredictedFlateEncoder(size_t rowBytesA, int rowsA)
    : rowBytes(rowBytesA), rows(rowsA), rowsPerBlock(blockRows(rowBytesA, rowsA)), rowsAdded(0), spoiled(rowBytesA == 0 || rowsA <= 0), previousRow(rowBytesA, 0), checksum(adler32(0, Z_NULL, 0))
{
}

PredictedFlateEncoder::~PredictedFlateEncoder() = default;

void PredictedFlateEncoder::addRow(const unsigned char *samples)
{
    if (spoiled || rowsAdded >= rows) {
        return;
    }
    if (!samples) {
        spoiled = true;
        filling.reset();
        return;
    }
    if (!filling) {
        filling = std::make_unique<Block>();
        filling->rowBytes = rowBytes;
        filling->samples.reserve(rowBytes * rowsPerBlock);
    }
    filling->samples.insert(filling->samples.end(), samples, samples + rowBytes);
    ++rowsAdded;
    if (filling->samples.size() == rowBytes * rowsPerBlock || rowsAdded == rows) {
        submit();
    }
}

// Hands the filled block to a thread of its own, or compresses it here
// when the image is a single block or no thread can be started.
void PredictedFlateEncoder::submit()
{
    std::unique_ptr<Block> block = std::move(filling);
    block->last = rowsAdded == rows;
    block->before = previousRow;
    previousRow.assign(block->samples.end() - rowBytes, block->samples.end());
    if (compressing.size() >= blocksAtOnce()) {
        collect();
    }
    if (rows > rowsPerBlock) {
        try {
            compressing.push_back(std::async(std::launch::async, compressBlock, std::move(block)));
            return;
        } catch (const std::system_error &) {
        }
    }
    std::promise<std::unique_ptr<Block>> done;
    done.set_value(compressBlock(std::move(block)));
    compressing.push_back(done.get_future());
}

// Appends the oldest block in hand to the stream.
void PredictedFlateEncoder::collect()
{
    std::unique_ptr<Block> block = compressing.front().get();
    compressing.pop_front();
    if (spoiled || !block->compressedWell) {
        spoiled = true;
        return;
    }
    try {
        stream.insert(stream.end(), block->compressed.begin(), block->compressed.end());
    } catch (const std::bad_alloc &) {
        spoiled = true;
        return;
    }
    checksum = adler32_combine(checksum, block->checksum, block->filteredLength);
}

bool PredictedFlateEncoder::finish(char **data, int *length)
{
    while (!compressing.empty()) {
        collect();
    }
    if (spoiled || rowsAdded != rows || stream.size() > static_cast<size_t>(INT_MAX) - 6) {
        return false;
    }
    const size_t size = stream.size() + 6;
    unsigned char *buffer = static_cast<unsigned char *>(std::malloc(size));
    if (!buffer) {
        return false;
    }
    // zlib's header for a 32 KB window at the fastest level, then the
    // deflate blocks and the checksum, most significant byte first.
    buffer[0] = 0x78;
    buffer[1] = 0x01;
    std::memcpy(buffer + 2, stream.data(), stream.size());
    for (int i = 0; i < 4; ++i) {
        buffer[size - 4 + i] = static_cast<unsigned char>(checksum >> (24 - 8 * i));
    }
    *data = reinterpret_cast<char *>(buffer);
    *length = static_cast<int>(size);
    return true;
}
