/*
 * Checks the mmio calls against a real file on disk. The fixture makes an empty temporary file
 * before each test and unlinks it afterwards, and the tests reach it through its path. Written
 * bytes are read back with an ordinary stream, after mmioClose.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "windows.h"

namespace {

class MmioFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkstemp writes the chosen name over the six X's in this string, which then serves as the
    // path.
    std::string pattern = ::testing::TempDir() + "mmio_testXXXXXX";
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
  EXPECT_EQ(mmioWrite(file, "a\0b", 3), 3);
  EXPECT_EQ(mmioWrite(file, "", 0), 0);
  EXPECT_EQ(mmioClose(file, 0), (MMRESULT)MMSYSERR_NOERROR);
  // The 5 and 3 bytes written make 8; the length is given because the text holds a zero byte. An
  // untruncated file would keep a tail of the longer old text.
  EXPECT_EQ(Contents(), std::string("%!PS\na\0b", 8));
}

TEST_F(MmioFile, BadArgumentsFail) {
  HMMIO file = mmioOpenA(path_.data(), nullptr, MMIO_CREATE | MMIO_WRITE);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(mmioWrite(file, "x", -1), -1);
  EXPECT_EQ(mmioWrite(file, nullptr, 4), -1);
  EXPECT_EQ(mmioWrite(nullptr, "x", 1), -1);
  EXPECT_EQ(mmioClose(file, 0), (MMRESULT)MMSYSERR_NOERROR);
  EXPECT_NE(mmioClose(nullptr, 0), (MMRESULT)MMSYSERR_NOERROR);
  // The directory part does not exist, so no file can be created there.
  std::string missing = path_ + ".d/none";
  EXPECT_EQ(mmioOpenA(missing.data(), nullptr, MMIO_CREATE | MMIO_WRITE), nullptr);
}

TEST_F(MmioFile, WriteToReadOnlyHandleFails) {
  HMMIO file = mmioOpenA(path_.data(), nullptr, MMIO_READ);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(mmioWrite(file, "x", 1), -1);
  EXPECT_EQ(mmioClose(file, 0), (MMRESULT)MMSYSERR_NOERROR);
}

}  // namespace
