/*
 * Serves bytes of a borrowed buffer through poppler's stream interface. Each offset that comes in
 * is clamped as the constructors, setPos and moveStart store it, so the reads need only compare
 * the position with the end. Copies and sub-streams share the buffer without owning it, so it must
 * outlive them all.
 */
#include "memory_stream.h"

#include <string.h>

#include <algorithm>

BoundedMemStream::BoundedMemStream(const char* data, Goffset size, Object&& dict)
    : BoundedMemStream(data, size, 0, size, std::move(dict)) {}

BoundedMemStream::BoundedMemStream(const char* data, Goffset size, Goffset start, Goffset end,
                                   Object&& dict)
    : BaseStream(std::move(dict), 0), data_(data), size_(std::max<Goffset>(size, 0)) {
  // The order matters: end_ is clamped against the start_ just stored. With 100 bytes, start 150
  // and end 120 both become 100, an empty stream.
  start_ = Within(start, 0, size_);
  end_ = Within(end, start_, size_);
  pos_ = start_;
  length = end_ - start_;
}

Goffset BoundedMemStream::Within(Goffset offset, Goffset low, Goffset high) {
  return std::clamp(offset, low, high);
}

BaseStream* BoundedMemStream::copy() {
  return new BoundedMemStream(data_, size_, start_, end_, dict.copy());
}

// As poppler's memory stream: an unlimited sub-stream, or one whose length
// runs past this stream's end, ends where this one ends.
Stream* BoundedMemStream::makeSubStream(Goffset start, bool limited, Goffset length,
                                        Object&& dict) {
  Goffset end = end_;
  Goffset limit = 0;
  // A negative length gives an empty stream. From start 40 in a stream ending at 100, length 30
  // ends at 70, while length 90 or an overflowing sum keeps 100.
  if (limited && length < 0) {
    end = start;
  } else if (limited && !__builtin_add_overflow(start, length, &limit) && limit < end_) {
    end = limit;
  }
  return new BoundedMemStream(data_, size_, start, end, std::move(dict));
}

// A negative dir counts back from the end: with end_ 100, pos 30 lands on 70.
void BoundedMemStream::setPos(Goffset pos, int dir) {
  Goffset fromEnd = 0;
  if (dir >= 0) {
    pos_ = Within(pos, start_, end_);
  } else {
    pos_ = __builtin_sub_overflow(end_, pos, &fromEnd) ? end_ : Within(fromEnd, start_, end_);
  }
}

// Moves the start by delta and rewinds to it; length has to follow, since the base class holds it.
void BoundedMemStream::moveStart(Goffset delta) {
  Goffset moved = 0;
  if (__builtin_add_overflow(start_, delta, &moved)) moved = delta < 0 ? 0 : end_;
  start_ = Within(moved, 0, end_);
  pos_ = start_;
  length = end_ - start_;
}

int BoundedMemStream::getChars(int nChars, unsigned char* buffer) {
  // A negative count would turn into a huge size_t in memcpy.
  if (nChars <= 0) return 0;
  const int count = static_cast<int>(std::min<Goffset>(nChars, end_ - pos_));
  memcpy(buffer, data_ + pos_, static_cast<size_t>(count));
  pos_ += count;
  return count;
}
