// SPDX-License-Identifier: GPL-2.0-or-later
// The blocks of an opened file that the engine's streams read from. The file
// is read a whole block at a time, and the blocks read last are kept, so that
// the engine's many small reads (a few hundred bytes each) cost no call to the
// system each: under Wine such a call costs far more than the copy. Memory
// stays bounded: the kept blocks, and one block per stream that reads.
#pragma once

#include <stdint.h>

#include <array>
#include <memory>

class GooFile;

constexpr int kFileBlockBytes = 64 * 1024;
constexpr int kKeptFileBlocks = 16;

struct FileBlock {
  int64_t start;  // the offset of its first byte, a multiple of kFileBlockBytes
  int size;       // below kFileBlockBytes only at the end of the file
  char bytes[kFileBlockBytes];
};

class FileBlocks {
 public:
  // size: the file's length when it was opened; nothing past it is read.
  FileBlocks(GooFile* file, int64_t size) : file_(file), size_(size) {}

  int64_t Size() const { return size_; }
  // The block holding offset, read when it is not kept; null for an offset
  // outside the file, a read that fails, or no memory for the block.
  std::shared_ptr<const FileBlock> BlockAt(int64_t offset);
  // The reads of the file so far.
  int64_t Reads() const { return reads_; }

 private:
  std::shared_ptr<const FileBlock> Read(int64_t start);

  GooFile* file_;
  int64_t size_;
  int64_t reads_ = 0;
  std::array<std::shared_ptr<const FileBlock>, kKeptFileBlocks> kept_;  // the last used first
};
