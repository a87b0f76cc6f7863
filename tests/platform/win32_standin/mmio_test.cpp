// SPDX-License-Identifier: GPL-2.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "windows.h"

namespace {

// Checks the mmio calls on real files: what reaches the disk, and which arguments and handles are
// refused. Each test gets a fresh temporary file whose path is kept in path_, opens it through
// mmioOpenA and reads it back with Contents, which goes around the mmio layer. The file is removed
// after each test.
class MmioFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "mmio_testXXXXXX";
    // mkstemp replaces the X characters in place, so the pattern must be writable and holds the
    // real name afterwards.
    int fd = mkstemp(pattern.data());
    ASSERT_GE(fd, 0);
    close(fd);
    path_ = pattern;
  }
  void TearDown() override { unlink(path_.c_str()); }

  std::string Contents() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  std::string path_;
};

TEST_F(MmioFile, CreateTruncatesAndWritesRealBytes) {
  { std::ofstream(path_) << "old content that must disappear"; }
  HMMIO file = mmioOpenA(path_.data(), nullptr, MMIO_CREATE | MMIO_WRITE);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(mmioWrite(file, "%!PS\n", 5), 5);
  // The length is given, so the zero byte is written like any other; 5 + 3 gives the 8 bytes
  // compared below.
  EXPECT_EQ(mmioWrite(file, "a\0b", 3), 3);
  EXPECT_EQ(mmioWrite(file, "", 0), 0);
  EXPECT_EQ(mmioClose(file, 0), (MMRESULT)MMSYSERR_NOERROR);
  EXPECT_EQ(Contents(), std::string("%!PS\na\0b", 8));
}

TEST_F(MmioFile, BadArgumentsFail) {
  HMMIO file = mmioOpenA(path_.data(), nullptr, MMIO_CREATE | MMIO_WRITE);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(mmioWrite(file, "x", -1), -1);
  EXPECT_EQ(mmioWrite(file, nullptr, 4), -1);
  EXPECT_EQ(mmioWrite(nullptr, "x", 1), -1);
  // The refused writes must leave the handle open and fit to be closed normally.
  EXPECT_EQ(mmioClose(file, 0), (MMRESULT)MMSYSERR_NOERROR);
  EXPECT_NE(mmioClose(nullptr, 0), (MMRESULT)MMSYSERR_NOERROR);
  // Names a file in a directory that does not exist, which MMIO_CREATE does not make.
  std::string missing = path_ + ".d/none";
  EXPECT_EQ(mmioOpenA(missing.data(), nullptr, MMIO_CREATE | MMIO_WRITE), nullptr);
}

TEST_F(MmioFile, WriteToReadOnlyHandleFails) {
  HMMIO file = mmioOpenA(path_.data(), nullptr, MMIO_READ);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(mmioWrite(file, "x", 1), -1);
  EXPECT_EQ(mmioClose(file, 0), (MMRESULT)MMSYSERR_NOERROR);
}

// Only the handles mmioOpenA gave out, until mmioClose takes them back, are
// served: a closed one, or a value that merely looks like one (here a
// pointer to an open descriptor's number), is refused without being
// followed.
TEST_F(MmioFile, HandlesItDidNotOpenAreRefused) {
  HMMIO closed = mmioOpenA(path_.data(), nullptr, MMIO_CREATE | MMIO_WRITE);
  ASSERT_NE(closed, nullptr);
  ASSERT_EQ(mmioClose(closed, 0), (MMRESULT)MMSYSERR_NOERROR);
  EXPECT_EQ(mmioWrite(closed, "stale", 5), -1);
  EXPECT_EQ(mmioClose(closed, 0), (MMRESULT)MMSYSERR_INVALHANDLE);

  int fd = open(path_.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  int lookalike[4] = {fd, fd, fd, fd};
  HMMIO foreign = reinterpret_cast<HMMIO>(lookalike);
  EXPECT_EQ(mmioWrite(foreign, "foreign", 7), -1);
  EXPECT_EQ(mmioClose(foreign, 0), (MMRESULT)MMSYSERR_INVALHANDLE);
  // Succeeds only if the refused mmioClose left this descriptor alone.
  EXPECT_EQ(write(fd, "own", 3), 3) << "the descriptor is still open";
  close(fd);
  // Also shows that neither "stale" nor "foreign" reached the file.
  EXPECT_EQ(Contents(), "own");
}

}  // namespace
