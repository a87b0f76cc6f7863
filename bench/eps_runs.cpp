// SPDX-License-Identifier: GPL-2.0-or-later
#include "eps_runs.h"

#include "eps_stream.h"
#include "filter_api/filter_record.h"
#include "hex_decoder.h"

namespace {

// Reads one case from memory in two ways, through the filter's commands and through a simple loop
// over CPEPSStream. The filter hands its rows to CountRows, which finds its Counter through
// userData, and the total is checked against RowsShown.
struct Counter {
  int32_t rows = 0;
};

int WINAPI CountRows(void*, int32_t, int32_t, int32_t rowCount, int32_t, int32_t, int32_t,
                     uint32_t userData) {
  reinterpret_cast<Counter*>(uintptr_t(userData))->rows += rowCount;
  return 1;
}

bool WholeImage(const EpsCase& c) { return c.frame.right <= c.frame.left; }

int32_t RowsShown(const EpsCase& c) {
  // The frame's edges are inclusive: rows 1000 to 2999 are 2000 rows.
  return WholeImage(c) ? c.height : c.frame.bottom - c.frame.top + 1;
}

uint32_t StoredRowBytes(const EpsCase& c) {
  // Rounds up to whole bytes: 6001 pixels of 1 bit take 751.
  return uint32_t((uint64_t(c.width) * c.depth + 7) / 8);
}

}  // namespace

bool ImportCountingRows(const FilterLibrary& pixplace, const EpsCase& c,
                        std::vector<uint8_t>& file) {
  FilterRecord record{};
  Counter counter;
  record.recordSize = kFilterRecordSize;
  record.flags = c.flags;
  record.fileData = file.data();
  record.fileSize = uint32_t(file.size());
  record.filePath = const_cast<char*>(c.path.c_str());
  record.frameRect = c.frame;
  record.putRowsProc = CountRows;
  // The address fits the 32-bit field because the benchmark is a 32-bit build.
  record.userData = uint32_t(reinterpret_cast<uintptr_t>(&counter));
  bool imported = pixplace.Call(CmdGetInfo, &record) && pixplace.Call(CmdImport, &record);
  // Release follows even when GetInfo or Import failed.
  pixplace.Call(CmdRelease, &record);
  return imported && counter.rows == RowsShown(c);
}

bool DecodePlainly(const EpsCase& c, const std::vector<uint8_t>& file) {
  CPEPSStream stream(file.data(), uint32_t(file.size()), nullptr);
  if (!stream.SeekImageData()) return false;
  const uint32_t rowBytes = StoredRowBytes(c);
  bool scaled = (c.flags & FlagScaleToFrame) != 0;
  // The sum takes the bottom row to come first in the file: with 4000 rows and a frame ending at
  // row 2999, 1000 are passed over.
  int32_t skipped = WholeImage(c) || scaled ? 0 : c.height - 1 - c.frame.bottom;
  int32_t rows = scaled ? c.height : RowsShown(c);
  uint8_t byte;
  for (uint64_t passed = 0, wanted = 2ULL * skipped * rowBytes; passed < wanted;) {
    if (!stream.ReadByte(&byte)) return false;
    if (!IsLineEnd(byte)) ++passed;
  }
  std::vector<uint8_t> row(rowBytes);
  // 24-bit pixels are stored last byte first, as the filter delivers them.
  const uint32_t pixelBytes = c.depth == 24 ? 3 : 1;
  for (int32_t y = 0; y < rows; ++y) {
    for (uint32_t k = 0; k < rowBytes; ++k) {
      // Turns round each group of three: k of 0, 1, 2 goes to 2, 1, 0, and 3 goes to 5.
      uint32_t at = pixelBytes == 3 ? k + 2 - 2 * (k % 3) : k;
      if (!stream.ReadHexByte(&row[at])) return false;
    }
  }
  return true;
}
