// SPDX-License-Identifier: GPL-2.0-or-later
#include "block_stream.h"

#include <string.h>

#include <algorithm>
#include <limits>

namespace {

// Serves a file through a window on one block at a time, with next_ as the read position between
// view_ and end_. Moving only empties the window and notes the offset; the next read then finds
// nothing left and has Fill look up the block. Limits are held at the largest offset instead of
// wrapping, and a negative length counts as 0.
Goffset EndOf(Goffset start, Goffset length) {
  Goffset end = 0;
  if (__builtin_add_overflow(start, std::max<Goffset>(length, 0), &end))
    return std::numeric_limits<Goffset>::max();
  return end;
}

}  // namespace

BlockStream::BlockStream(FileBlocks* blocks, Goffset start, bool limited, Goffset length,
                         Object&& dict)
    : BaseStream(std::move(dict), length),
      blocks_(blocks),
      start_(start),
      limited_(limited),
      limit_(EndOf(start, length)) {
  MoveTo(start);
}

BaseStream* BlockStream::copy() {
  return new BlockStream(blocks_, start_, limited_, length, dict.copy());
}

Stream* BlockStream::makeSubStream(Goffset start, bool limited, Goffset length, Object&& dict) {
  return new BlockStream(blocks_, start, limited, length, std::move(dict));
}

void BlockStream::MoveTo(Goffset pos) {
  view_ = next_ = end_ = nullptr;
  viewStart_ = pos;
}

void BlockStream::reset() {
  savedPos_ = getPos();
  saved_ = true;
  MoveTo(start_);
}

void BlockStream::close() {
  if (!saved_) return;
  MoveTo(savedPos_);
  saved_ = false;
}

void BlockStream::setPos(Goffset pos, int dir) {
  if (dir >= 0) return MoveTo(pos);
  const Goffset size = blocks_->Size();
  // Counts back from the end of the file, even for a limited stream.
  MoveTo(size - std::clamp<Goffset>(pos, 0, size));
}

void BlockStream::moveStart(Goffset delta) {
  start_ += delta;
  limit_ = EndOf(start_, length);
  MoveTo(start_);
}

bool BlockStream::Fill() {
  // The position is derived from the window's pointers, so it must be taken before MoveTo clears
  // them.
  const Goffset pos = getPos();
  MoveTo(pos);
  if (limited_ && pos >= limit_) return false;
  std::shared_ptr<const FileBlock> block = blocks_->BlockAt(pos);
  if (!block) return false;
  // For example, a block of 4096 bytes from 8192, read at 8200, has 4088 left; a limit of 8300
  // cuts that to 100.
  Goffset available = block->start + block->size - pos;
  if (limited_) available = std::min(available, limit_ - pos);
  if (available <= 0) return false;
  // Holding the block keeps the bytes under the window's pointers alive.
  block_ = std::move(block);
  view_ = next_ = block_->bytes + (pos - block_->start);
  end_ = view_ + available;
  return true;
}

int BlockStream::getChars(int count, unsigned char* buffer) {
  int done = 0;
  while (done < count) {
    if (next_ >= end_ && !Fill()) break;
    const int part = int(std::min<Goffset>(end_ - next_, count - done));
    memcpy(buffer + done, next_, size_t(part));
    next_ += part;
    done += part;
  }
  return done;
}
