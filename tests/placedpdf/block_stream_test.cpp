// SPDX-License-Identifier: GPL-2.0-or-later
// The block stream reads what poppler's own file stream reads, operation by
// operation, over a file of a few blocks, while it asks the system for each
// block once.
#include <goo/gfile.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "block_stream.h"
#include "file_text.h"
#include "temp_folder.h"

namespace {

// Compares the block stream with poppler's FileStream by running the same list of steps on both
// and comparing all they answer. The later tests check what a comparison cannot show: copies and
// parts, the position after a close, how often the file is read, and a file shorter than
// announced. Streams take their bytes from a FileBlocks, which several of them can share and which
// counts its reads. The size here gives three full blocks and a fourth of 1234 bytes, so reading
// everything once takes four reads.
constexpr int kFileBytes = 3 * kFileBlockBytes + 1234;

// One step on a stream: Op, and its argument and direction where it has them.
enum class Op { Char, Look, Chars, Pos, SetPos, MoveStart, Reset };
// The value is a count for Char and Chars and an offset for SetPos and MoveStart; the other
// operations ignore it. Only SetPos uses dir, where 0 seeks from the start and -1 from the end.
struct Step {
  Op op;
  Goffset value = 0;
  int dir = 0;
};

// What each step answers, with the bytes it read.
std::vector<Goffset> RunSteps(Stream* stream, const std::vector<Step>& steps) {
  std::vector<Goffset> answers;
  for (const Step& step : steps) {
    switch (step.op) {
      case Op::Char:
        // Reading goes on after the end, so each EOF is recorded as an answer too and both streams
        // must report it equally often.
        for (Goffset i = 0; i < step.value; ++i) answers.push_back(stream->getChar());
        break;
      case Op::Look:
        answers.push_back(stream->lookChar());
        break;
      case Op::Chars: {
        std::vector<unsigned char> bytes(size_t(step.value));
        const int got = stream->doGetChars(int(step.value), bytes.data());
        answers.push_back(got);
        // Only the bytes received are recorded, behind their count; the rest of the buffer is
        // filler that no stream wrote.
        answers.insert(answers.end(), bytes.begin(), bytes.begin() + got);
        break;
      }
      case Op::Pos:
        answers.push_back(stream->getPos());
        break;
      case Op::SetPos:
        stream->setPos(step.value, step.dir);
        break;
      case Op::MoveStart:
        // The moveStart call belongs to BaseStream, so a list with this step may only run on a
        // stream of that class.
        static_cast<BaseStream*>(stream)->moveStart(step.value);
        break;
      case Op::Reset:
        stream->reset();
        break;
    }
  }
  return answers;
}

struct Case {
  const char* name;
  Goffset start;
  bool limited;
  Goffset length;  // of a limited stream
  std::vector<Step> steps;
};

class BlockStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    // The fixed seed gives the same bytes on every run, and random content makes a read from a
    // wrong offset show up as a difference.
    std::mt19937 random(25);
    std::string bytes(kFileBytes, '\0');
    for (char& byte : bytes) byte = char(random());
    ASSERT_TRUE(WriteFileText(path_, bytes));
    file_ = GooFile::open(path_);
    ASSERT_TRUE(file_);
    blocks_ = std::make_unique<FileBlocks>(file_.get(), file_->size());
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // blocks go before the file whose raw pointer they were given, and the file goes before its
  // folder.
  TempFolder folder_;
  std::string path_ = folder_.Path("blocks.bin");
  std::unique_ptr<GooFile> file_;
  std::unique_ptr<FileBlocks> blocks_;
};

constexpr Goffset kBlock = kFileBlockBytes;

TEST_F(BlockStreamTest, ReadsWhatTheEnginesFileStreamReads) {
  // Each case aims at an edge. In the part across a block's end, 150 of its 300 bytes go one by
  // one, past the boundary after the first 100; the call for 400 then finds 150 left, and the next
  // character is EOF.
  const Case cases[] = {
      {"the whole file byte by byte", 0, false, 0, {{Op::Char, kFileBytes + 2}, {Op::Pos}}},
      {"the whole file in one call", 0, false, 0, {{Op::Chars, kFileBytes + 10}, {Op::Look}}},
      {"a part across a block's end",
       kBlock - 100,
       true,
       300,
       {{Op::Look}, {Op::Char, 150}, {Op::Pos}, {Op::Chars, 400}, {Op::Char, 1}, {Op::Pos}}},
      {"a part past the file's end", kFileBytes - 10, true, 1000, {{Op::Chars, 50}, {Op::Char, 1}}},
      {"a part of no bytes", 500, true, 0, {{Op::Char, 2}, {Op::Pos}}},
      {"a part with a negative length", 500, true, -20, {{Op::Char, 2}}},
      {"a part starting past the file", kFileBytes + 5, true, 10, {{Op::Char, 2}}},
      {"an unlimited part to the end",
       2 * kBlock + 7,
       false,
       0,
       {{Op::Chars, int(kBlock)}, {Op::Chars, 3000}}},
      {"seeks from the start and from the end",
       0,
       false,
       0,
       {{Op::SetPos, kBlock + 3},
        {Op::Char, 4},
        {Op::Pos},
        {Op::SetPos, 1024, -1},
        {Op::Pos},
        {Op::Chars, 2000},
        {Op::SetPos, 2 * kFileBytes, -1},
        {Op::Pos},
        {Op::Char, 2},
        {Op::SetPos, kFileBytes + 100},
        {Op::Char, 1},
        {Op::SetPos, -5},
        {Op::Char, 1}}},
      {"a reset and a moved start",
       100,
       true,
       kBlock,
       {{Op::Char, 10},
        {Op::Reset},
        {Op::Char, 3},
        {Op::Pos},
        {Op::MoveStart, kBlock - 50},
        {Op::Pos},
        {Op::Reset},
        {Op::Chars, 200},
        {Op::Pos}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileStream engines(file_.get(), c.start, c.limited, c.length, Object(objNull));
    BlockStream ours(blocks_.get(), c.start, c.limited, c.length, Object(objNull));
    const std::vector<Goffset> expected = RunSteps(&engines, c.steps);
    EXPECT_EQ(RunSteps(&ours, c.steps), expected);
    // Two empty lists would compare equal, so this makes sure the steps recorded something.
    EXPECT_FALSE(expected.empty());
  }
}

TEST_F(BlockStreamTest, CopiesAndPartsReadTheSameBytes) {
  BlockStream whole(blocks_.get(), 0, false, kFileBytes, Object(objNull));
  std::unique_ptr<BaseStream> copy(whole.copy());
  // The part begins on the last byte of the first block and is two bytes long, so it takes one
  // byte from each of two blocks. The third read below meets its end.
  std::unique_ptr<Stream> part(whole.makeSubStream(kBlock - 1, true, 2, Object(objNull)));
  FileStream engines(file_.get(), kBlock - 1, true, 2, Object(objNull));
  EXPECT_EQ(RunSteps(part.get(), {{Op::Char, 3}}), RunSteps(&engines, {{Op::Char, 3}}));
  // Both streams are read from start to end. If the copy shared its position with the original,
  // the second of the two reads would find nothing.
  EXPECT_EQ(RunSteps(copy.get(), {{Op::Chars, kFileBytes}}),
            RunSteps(&whole, {{Op::Chars, kFileBytes}}));
}

TEST_F(BlockStreamTest, ClosingAfterAResetGoesBackToWhereTheStreamWas) {
  BlockStream stream(blocks_.get(), 0, false, kFileBytes, Object(objNull));
  stream.setPos(kBlock + 10);
  const int at = stream.getChar();
  stream.reset();
  EXPECT_EQ(stream.getPos(), 0);
  stream.getChar();
  stream.close();
  // The character read at offset 10 of the second block had moved the stream to 11 before the
  // reset. That position comes back, not the 1 reached after the reset.
  EXPECT_EQ(stream.getPos(), kBlock + 11);
  stream.setPos(kBlock + 10);
  EXPECT_EQ(stream.getChar(), at);
}

TEST_F(BlockStreamTest, ReadsEachBlockOnceWhileItIsKept) {
  BlockStream stream(blocks_.get(), 0, false, kFileBytes, Object(objNull));
  for (int pass = 0; pass < 3; ++pass) {
    stream.setPos(0);
    while (stream.getChar() != EOF) {
    }
  }
  // Three passes cost no more than one: three full blocks and the short last one. This holds only
  // while at least four blocks are kept.
  EXPECT_EQ(blocks_->Reads(), 4);
  // Streams that take turns share the kept blocks.
  BlockStream other(blocks_.get(), kBlock, true, 10, Object(objNull));
  // This stream starts in the second block, which the passes above have left in memory, so the
  // count stays at 4.
  other.getChar();
  EXPECT_EQ(blocks_->Reads(), 4);
}

TEST(FileBlocksTest, KeepsTheBlocksReadLastAndReadsAnOlderOneAgain) {
  TempFolder folder;
  const std::string path = folder.Path("many.bin");
  // Four blocks more than are kept, so reading them in order pushes the first ones out.
  const int blocks = kKeptFileBlocks + 4;
  ASSERT_TRUE(WriteFileText(path, std::string(size_t(blocks) * kFileBlockBytes, 'x')));
  std::unique_ptr<GooFile> file = GooFile::open(path);
  ASSERT_TRUE(file);
  FileBlocks kept(file.get(), file->size());
  for (int block = 0; block < blocks; ++block) ASSERT_TRUE(kept.BlockAt(block * kBlock));
  EXPECT_EQ(kept.Reads(), blocks);
  EXPECT_TRUE(kept.BlockAt((blocks - 1) * kBlock + 5));
  EXPECT_EQ(kept.Reads(), blocks);
  // Offset 3 lies in the first block, which was dropped, so this costs one more read. The block
  // reports its own start, 0, and not the offset asked for.
  const std::shared_ptr<const FileBlock> first = kept.BlockAt(3);
  ASSERT_TRUE(first);
  EXPECT_EQ(kept.Reads(), blocks + 1);
  EXPECT_EQ(first->start, 0);
  EXPECT_EQ(first->size, kFileBlockBytes);
  EXPECT_EQ(first->bytes[3], 'x');
  EXPECT_FALSE(kept.BlockAt(-1));
  EXPECT_FALSE(kept.BlockAt(int64_t(blocks) * kBlock));
}

TEST(FileBlocksTest, AFileThatShrankEndsWhereItsBytesEnd) {
  TempFolder folder;
  const std::string path = folder.Path("shrunk.bin");
  ASSERT_TRUE(WriteFileText(path, std::string(100, 'y')));
  std::unique_ptr<GooFile> file = GooFile::open(path);
  ASSERT_TRUE(file);
  // The size given is five blocks while the file holds 100 bytes, as if it had shrunk after being
  // measured. Reads must end at the real bytes, even from a position within the announced size.
  FileBlocks blocks(file.get(), 5 * kBlock);
  BlockStream stream(&blocks, 0, false, 5 * kBlock, Object(objNull));
  std::vector<unsigned char> bytes(1000);
  EXPECT_EQ(stream.doGetChars(1000, bytes.data()), 100);
  stream.setPos(2 * kBlock);
  EXPECT_EQ(stream.getChar(), EOF);
}

}  // namespace
