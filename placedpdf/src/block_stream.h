// SPDX-License-Identifier: GPL-2.0-or-later
// The engine's stream over an opened file, read through the file's blocks:
// a byte comes from the block the stream holds, and only a byte past it asks
// the file's blocks for the next. It reads what poppler's file stream reads,
// from the same offsets, without a call to the system for every few hundred
// bytes.
#pragma once

// The engine's object header brings its stream header, in the order they need.
#include <Object.h>

#include <memory>

#include "file_blocks.h"

class BlockStream final : public BaseStream {
 public:
  // With limited, the stream ends after length bytes from start, else at the
  // end of the file.
  BlockStream(FileBlocks* blocks, Goffset start, bool limited, Goffset length, Object&& dict);

  BaseStream* copy() override;
  Stream* makeSubStream(Goffset start, bool limited, Goffset length, Object&& dict) override;
  // Not strFile: poppler takes a stream of that kind for its own file stream.
  StreamKind getKind() const override { return strWeird; }
  void reset() override;
  void close() override;
  int getChar() override { return next_ >= end_ && !Fill() ? EOF : (*next_++ & 0xff); }
  int lookChar() override { return next_ >= end_ && !Fill() ? EOF : (*next_ & 0xff); }
  Goffset getPos() override { return viewStart_ + (next_ - view_); }
  void setPos(Goffset pos, int dir = 0) override;
  Goffset getStart() override { return start_; }
  void moveStart(Goffset delta) override;
  int getUnfilteredChar() override { return getChar(); }
  void unfilteredReset() override { reset(); }

 private:
  bool hasGetChars() override { return true; }
  int getChars(int count, unsigned char* buffer) override;
  // Views the bytes from the end of the present view to the end of its block
  // (or of the stream); false at the end of the stream.
  bool Fill();
  void MoveTo(Goffset pos);

  FileBlocks* blocks_;
  Goffset start_;
  bool limited_;
  Goffset limit_;  // where a limited stream ends
  std::shared_ptr<const FileBlock> block_;
  // The bytes of block_ in view, from the file's offset viewStart_.
  const char* view_;
  const char* next_;
  const char* end_;
  Goffset viewStart_;
  Goffset savedPos_ = 0;
  bool saved_ = false;
};
