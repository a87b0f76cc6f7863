// SPDX-License-Identifier: GPL-2.0-or-later
#include "file_blocks.h"

#include <goo/gfile.h>

#include <algorithm>
#include <new>

// Serves a file in aligned blocks from a small cache ordered by last use. A miss is read first and
// only then replaces the last entry, so a failed read costs nothing kept; shared pointers keep a
// replaced block alive for whoever still holds it.
std::shared_ptr<const FileBlock> FileBlocks::BlockAt(int64_t offset) {
  if (offset < 0 || offset >= size_) return nullptr;
  const int64_t start = offset - offset % kFileBlockBytes;
  auto found = std::find_if(kept_.begin(), kept_.end(),
                            [start](const auto& block) { return block && block->start == start; });
  if (found == kept_.end()) {
    std::shared_ptr<const FileBlock> block = Read(start);
    if (!block) return nullptr;
    found = kept_.end() - 1;
    *found = std::move(block);
  }
  // Moves the block to the front and keeps the others in order: A B C with a hit on C becomes C A
  // B.
  std::rotate(kept_.begin(), found, found + 1);
  return kept_.front();
}

// A short read is taken as the end of the file: it may have shrunk since it
// was opened.
std::shared_ptr<const FileBlock> FileBlocks::Read(int64_t start) {
  std::shared_ptr<FileBlock> block;
  try {
    block = std::make_shared_for_overwrite<FileBlock>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  const int wanted = int(std::min<int64_t>(kFileBlockBytes, size_ - start));
  int size = 0;
  while (size < wanted) {
    ++reads_;
    const int got = file_->read(block->bytes + size, wanted - size, start + size);
    // A partial read is continued from where it stopped.
    if (got <= 0) break;
    size += got;
  }
  if (size == 0) return nullptr;
  block->start = start;
  block->size = size;
  return block;
}
