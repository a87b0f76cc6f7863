// The engine's view of a document's bytes: a stream over memory that never
// reads outside the buffer, whatever offsets a damaged file hands it.
#pragma once

#include <Object.h>
#include <Stream.h>

// Every position is an offset into the buffer, held within it; a stream
// asked to start beyond the end is empty. Reads compare offsets, never
// pointers, so no offset from a file can move a pointer out of the buffer.
class BoundedMemStream final : public BaseStream {
 public:
  // The whole buffer of size bytes, or the part of it from start for length
  // bytes.
  BoundedMemStream(const char* data, Goffset size, Object&& dict);
  BoundedMemStream(const char* data, Goffset size, Goffset start, Goffset end, Object&& dict);

  BaseStream* copy() override;
  Stream* makeSubStream(Goffset start, bool limited, Goffset length, Object&& dict) override;
  StreamKind getKind() const override { return strWeird; }
  void reset() override { pos_ = start_; }
  void close() override {}
  int getChar() override { return pos_ < end_ ? static_cast<unsigned char>(data_[pos_++]) : EOF; }
  int lookChar() override { return pos_ < end_ ? static_cast<unsigned char>(data_[pos_]) : EOF; }
  Goffset getPos() override { return pos_; }
  void setPos(Goffset pos, int dir = 0) override;
  Goffset getStart() override { return start_; }
  void moveStart(Goffset delta) override;
  int getUnfilteredChar() override { return getChar(); }
  void unfilteredReset() override { reset(); }

 private:
  bool hasGetChars() override { return true; }
  int getChars(int nChars, unsigned char* buffer) override;
  // offset held within [low, high].
  static Goffset Within(Goffset offset, Goffset low, Goffset high);

  const char* const data_;
  const Goffset size_;
  Goffset start_;  // within [0, size_]
  Goffset end_;    // within [start_, size_]
  Goffset pos_;    // within [start_, end_]
};
