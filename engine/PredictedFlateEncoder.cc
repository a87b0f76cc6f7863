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

#include "PredictedFlateEncoder.h"

extern "C" {
#include <zlib.h>
}

namespace {

// Level 1: on a photograph's filtered rows, level 2 saves 1 % for 4 % more
// time, level 3 5 % for 57 % more and level 6 9 % for five times the time;
// with two cores the compression, not the reading, sets the pace.
const int kLevel = 1;
const size_t kBlockBytes = 1 << 20;
const unsigned char kUpTag = 2;

int blockRows(size_t rowBytes, int rows)
{
    const size_t fit = rowBytes == 0 ? 1 : std::max<size_t>(1, kBlockBytes / rowBytes);
    return static_cast<int>(std::min<size_t>(fit, static_cast<size_t>(std::max(rows, 1))));
}

// As many blocks in hand as there are threads to compress them, within
// bounds: each holds about two megabytes.
size_t blocksAtOnce()
{
    const unsigned int cores = std::thread::hardware_concurrency();
    return std::clamp<size_t>(cores, 2, 8);
}

} // namespace

// Its buffers are kept from one use to the next: a large allocation is a
// call of the system's on Windows.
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
    bool done = false;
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

// filtered: a buffer of the caller's, kept for its next block.
void compressBlock(Block *block, std::vector<unsigned char> *filtered)
{
    try {
        filterRows(*block, filtered);
        block->filteredLength = filtered->size();
        block->checksum = adler32(adler32(0, Z_NULL, 0), filtered->data(), filtered->size());
        block->compressedWell = deflateRows(*filtered, block->last, &block->compressed);
    } catch (const std::bad_alloc &) {
        block->compressedWell = false;
    }
}

} // namespace

PredictedFlateEncoder::PredictedFlateEncoder(size_t rowBytesA, int rowsA)
    : rowBytes(rowBytesA), rows(rowsA), rowsPerBlock(blockRows(rowBytesA, rowsA)), rowsAdded(0), spoiled(rowBytesA == 0 || rowsA <= 0), previousRow(rowBytesA, 0), checksum(adler32(0, Z_NULL, 0)), ending(false)
{
}

PredictedFlateEncoder::~PredictedFlateEncoder()
{
    for (const std::unique_ptr<Block> &block : inOrder) {
        waitFor(block.get());
    }
    stopWorkers();
}

// Memory running out spoils the stream rather than throwing: the engine's
// core, which called the device, is built without exceptions.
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
    try {
        takeRow(samples);
    } catch (const std::bad_alloc &) {
        spoiled = true;
        filling.reset();
    }
}

void PredictedFlateEncoder::takeRow(const unsigned char *samples)
{
    if (!filling) {
        if (spare.empty()) {
            filling = std::make_unique<Block>();
        } else {
            filling = std::move(spare.back());
            spare.pop_back();
        }
        filling->rowBytes = rowBytes;
        filling->samples.clear();
        filling->samples.reserve(rowBytes * rowsPerBlock);
        filling->done = false;
    }
    filling->samples.insert(filling->samples.end(), samples, samples + rowBytes);
    ++rowsAdded;
    if (filling->samples.size() == rowBytes * rowsPerBlock || rowsAdded == rows) {
        submit();
    }
}

// Queues the filled block for the workers, or compresses it here when the
// image is a single block or no thread could be started.
void PredictedFlateEncoder::submit()
{
    Block *block = filling.get();
    block->last = rowsAdded == rows;
    block->before.assign(previousRow.begin(), previousRow.end());
    previousRow.assign(block->samples.end() - rowBytes, block->samples.end());
    if (inOrder.size() >= blocksAtOnce()) {
        collect();
    }
    if (rows > rowsPerBlock && workers.empty()) {
        startWorkers();
    }
    inOrder.push_back(std::move(filling));
    if (!workers.empty()) {
        try {
            std::lock_guard<std::mutex> guard(lock);
            queued.push_back(block);
            queueChanged.notify_one();
            return;
        } catch (const std::bad_alloc &) {
        }
    }
    std::vector<unsigned char> filtered;
    compressBlock(block, &filtered);
    block->done = true;
}

void PredictedFlateEncoder::waitFor(Block *block)
{
    std::unique_lock<std::mutex> guard(lock);
    blockDone.wait(guard, [block] { return block->done; });
}

// Appends the oldest block in hand to the stream.
void PredictedFlateEncoder::collect()
{
    std::unique_ptr<Block> block = std::move(inOrder.front());
    inOrder.pop_front();
    waitFor(block.get());
    if (!block->compressedWell) {
        spoiled = true;
    }
    if (!spoiled) {
        try {
            stream.insert(stream.end(), block->compressed.begin(), block->compressed.end());
            checksum = adler32_combine(checksum, block->checksum, block->filteredLength);
        } catch (const std::bad_alloc &) {
            spoiled = true;
        }
    }
    spare.push_back(std::move(block));
}

void PredictedFlateEncoder::startWorkers()
{
    const size_t blocks = (static_cast<size_t>(rows) + rowsPerBlock - 1) / rowsPerBlock;
    const size_t count = std::min(blocks, blocksAtOnce());
    try {
        while (workers.size() < count) {
            workers.emplace_back(&PredictedFlateEncoder::work, this);
        }
    } catch (const std::system_error &) {
        // Fewer threads, or none: the blocks are then compressed here.
    }
}

void PredictedFlateEncoder::stopWorkers()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        ending = true;
    }
    queueChanged.notify_all();
    for (std::thread &worker : workers) {
        worker.join();
    }
    workers.clear();
}

void PredictedFlateEncoder::work()
{
    std::vector<unsigned char> filtered;
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        queueChanged.wait(guard, [this] { return ending || !queued.empty(); });
        if (queued.empty()) {
            return;
        }
        Block *block = queued.front();
        queued.pop_front();
        guard.unlock();
        compressBlock(block, &filtered);
        guard.lock();
        block->done = true;
        blockDone.notify_all();
    }
}

bool PredictedFlateEncoder::finish(char **data, int *length)
{
    while (!inOrder.empty()) {
        collect();
    }
    stopWorkers();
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
