// SPDX-License-Identifier: GPL-2.0-or-later
#include <string.h>

#include "placement_fixture.h"

namespace {

using ProtectedDocument = Placement;

// A document that needs a password is no error for the info command: it succeeds, sets infoA to 1
// and leaves the size fields alone. The import of the same file has to fail.
TEST_F(ProtectedDocument, InfoAnswersNothingImportFails) {
  std::string locked = Encrypt(MakePdf("a.pdf"), "secret");
  auto info = RecordFor(locked);
  FilterRecord before = *info;
  EXPECT_EQ(Call(CmdGetInfo, info.get()), 1);
  EXPECT_EQ(info->status, 0);
  EXPECT_EQ(info->infoA, 1);
  // The snapshot gets the one expected change, so the comparison of whole records catches a write
  // to any other field.
  before.infoA = 1;
  EXPECT_EQ(memcmp(info.get(), &before, sizeof before), 0) << "only infoA is answered";

  auto import = RecordFor(locked);
  EXPECT_EQ(Call(CmdImport, import.get()), 0);
  EXPECT_EQ(import->status, StatusReadError);
  EXPECT_EQ(host_->Callbacks().ProgressCalls().size(), 1u);
}

TEST_F(ProtectedDocument, OwnerPasswordOnlyOpensSilently) {
  // With an empty user password the library opens the file unasked, so the import works although
  // the file is encrypted.
  std::string locked = Encrypt(MakePdf("a.pdf"), "");
  auto record = RecordFor(locked);
  EXPECT_EQ(Call(CmdImport, record.get()), 1);
  EXPECT_EQ(record->status, 0);
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
}

}  // namespace

namespace {

// Only the refused authorisation is passed over by the info command; the top
// byte of the error code does not count.
TEST_F(ProtectedDocument, InfoPassesOverOnlyTheRefusedAuthorisation) {
  std::string pdf = MakePdf("a.pdf");
  struct Row {
    int32_t error;
    int infoResult;
    int32_t infoStatus;
  };
  // 0x12030027 counts as the password error despite its top byte. PdfErrorCode(3, 38) is the
  // neighbour of 39 (0x27) and must fail, which shows that the code is compared and not just its
  // group.
  for (Row row :
       {Row{PdfErrPassword, 1, 0}, Row{static_cast<int32_t>(0x12030027), 1, 0},
        Row{PdfErrPermission, 0, StatusReadError}, Row{PdfErrorCode(3, 38), 0, StatusReadError}}) {
    PlacedTestFailCall("PDDocOpen", 1, row.error);
    auto info = RecordFor(pdf);
    EXPECT_EQ(Call(CmdGetInfo, info.get()), row.infoResult) << std::hex << row.error;
    EXPECT_EQ(info->status, row.infoStatus) << std::hex << row.error;

    // The failure is armed anew so that the import meets the same error; it fails on each row,
    // even where info passes it over.
    PlacedTestFailCall("PDDocOpen", 1, row.error);
    auto import = RecordFor(pdf);
    EXPECT_EQ(Call(CmdImport, import.get()), 0);
    EXPECT_EQ(import->status, StatusReadError);
  }
}

}  // namespace
