// SPDX-License-Identifier: GPL-2.0-or-later
// Line ends of CR LF or CR alone read like LF: the same info answer, the
// same rows and the same extra data, in every layout.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "eps_inputs.h"
#include "host/host.h"

namespace {

// Writes the same image with LF, CR LF and CR line ends and sends each file through Import, which
// runs info, import and release on one record and copies the results into an Imported. The LF
// result is first checked against the fixture's own pixels, so that three equally wrong or empty
// imports cannot pass. ExpectSame then compares the other two with it.
struct Imported {
  int infoResult = 0;
  int importResult = 0;
  int32_t status = 0;
  std::vector<int32_t> answer;             // width, height, depth, row depth, resolutions
  std::vector<std::vector<uint8_t>> rows;  // by row number from the lowest
  Bytes extraData;
};

Imported Import(const Bytes& bytes) {
  Host host;
  FilterLibrary filter;
  EXPECT_TRUE(filter.Open(PIXPLACE_PATH)) << filter.Error();
  // The record only points at these bytes, so they must outlive the last command.
  ExactBytes file(bytes);
  std::unique_ptr<FilterRecord> record = host.NewRecord();
  record->fileData = file.data();
  record->fileSize = file.size();
  Imported imported;
  imported.infoResult = host.Call(filter, CmdGetInfo, record.get());
  imported.importResult = host.Call(filter, CmdImport, record.get());
  imported.status = record->status;
  imported.answer = {record->width,           record->height,      record->bitsPerPixel,
                     record->rowBitsPerPixel, record->xResolution, record->yResolution};
  const RowImage& image = host.Callbacks().Image();
  // A row missing between the first and the last becomes an empty entry, so the rows behind it
  // keep their index.
  for (int32_t n = image.FirstRow(); !image.Empty() && n <= image.LastRow(); ++n)
    imported.rows.push_back(image.Row(n) ? *image.Row(n) : std::vector<uint8_t>{});
  // Copied before CmdRelease, which takes the extra data away. Its first four bytes hold the size,
  // and that size includes them.
  if (record->extraData) {
    const uint8_t* extra = static_cast<const uint8_t*>(record->extraData);
    uint32_t size;
    memcpy(&size, extra, 4);
    imported.extraData.assign(extra, extra + size);
  }
  EXPECT_TRUE(host.Callbacks().Errors().empty()) << host.Callbacks().Errors().front();
  host.Call(filter, CmdRelease, record.get());
  return imported;
}

void ExpectSame(const Imported& got, const Imported& lf) {
  EXPECT_EQ(got.infoResult, lf.infoResult);
  EXPECT_EQ(got.importResult, lf.importResult);
  EXPECT_EQ(got.status, lf.status);
  EXPECT_EQ(got.answer, lf.answer);
  EXPECT_TRUE(got.rows == lf.rows) << "rows differ";
  EXPECT_EQ(got.extraData, lf.extraData);
}

TEST(LineEnds, CrLfAndCrAloneReadLikeLf) {
  for (EpsLayout layout :
       {EpsLayout::EndPageSetup, EpsLayout::EndPageSetupNote, EpsLayout::ImageData}) {
    SCOPED_TRACE(int(layout));
    EpsFixture fixture = ImageFixture(layout);
    AddBlock(&fixture);
    AddPath(&fixture);
    Bytes lf = fixture.Write();
    fixture.options.crlf = true;
    Bytes crlf = fixture.Write();
    Bytes cr = WithCrLineEnds(lf);
    // Without this check, a leftover LF could hide that CR alone is not understood.
    ASSERT_EQ(std::count(cr.begin(), cr.end(), '\n'), 0);

    Imported withLf = Import(lf);
    ASSERT_EQ(withLf.importResult, 1);
    ASSERT_EQ(withLf.rows.size(), size_t(kEpsHeight));
    ASSERT_FALSE(withLf.extraData.empty());
    // Delivered rows count from the bottom and image rows from the top: y = 0 is compared with
    // image row 7.
    for (size_t y = 0; y < withLf.rows.size(); ++y)
      EXPECT_EQ(withLf.rows[y],
                DeliveredRow(fixture.image, kEpsHeight - 1 - int32_t(y), 0, kEpsWidth))
          << "row " << y;
    {
      SCOPED_TRACE("CR LF");
      ExpectSame(Import(crlf), withLf);
    }
    {
      SCOPED_TRACE("CR");
      ExpectSame(Import(cr), withLf);
    }
  }
}

}  // namespace
