// SPDX-License-Identifier: GPL-2.0-or-later
//========================================================================
//
// PredictedFlateEncoder.h
//
// Compresses the rows of an image of 8-bit samples as one zlib stream in
// which each row is led by the tag of the PNG Up filter: the data of a
// FlateDecode filter with /Predictor 12 and the row's pixels as /Columns.
// Rows are gathered into blocks of about a megabyte that other threads
// filter and compress while the next rows are read; each block ends with a
// sync flush, so that the blocks joined in order are one deflate stream.
//
// This file is under the GPLv2 or later license, as the engine it is
// built into.
//
//========================================================================

#ifndef PREDICTEDFLATEENCODER_H
#define PREDICTEDFLATEENCODER_H

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class PredictedFlateEncoder
{
public:
    // rowBytes: the samples of one row; rows: how many rows the image has.
    PredictedFlateEncoder(size_t rowBytes, int rows);
    ~PredictedFlateEncoder();
    PredictedFlateEncoder(const PredictedFlateEncoder &) = delete;
    PredictedFlateEncoder &operator=(const PredictedFlateEncoder &) = delete;

    // The next row's samples; null for a row that could not be read, which
    // spoils the stream.
    void addRow(const unsigned char *samples);

    // After the last row: the stream in a buffer to be freed with gfree.
    // False when rows are missing or spoiled, or the stream would not fit.
    bool finish(char **data, int *length);

    struct Block;

private:
    void takeRow(const unsigned char *samples);
    void submit();
    void collect();
    void waitFor(Block *block);
    void startWorkers();
    void stopWorkers();
    void work();

    const size_t rowBytes;
    const int rows;
    const int rowsPerBlock;
    int rowsAdded;
    bool spoiled;
    std::vector<unsigned char> previousRow; // the last row of the block before
    std::unique_ptr<Block> filling;
    std::deque<std::unique_ptr<Block>> inOrder; // handed on, oldest first
    std::vector<std::unique_ptr<Block>> spare; // collected, to be filled again
    std::vector<unsigned char> stream; // the blocks compressed so far, in order
    unsigned long checksum; // zlib's Adler-32 of the filtered rows so far

    // The threads that compress blocks, started for an image of more than
    // one block, and what they share with the reading thread.
    std::vector<std::thread> workers;
    std::mutex lock;
    std::condition_variable queueChanged; // a block was queued, or the workers are to end
    std::condition_variable blockDone;
    std::deque<Block *> queued;
    bool ending;
};

#endif
