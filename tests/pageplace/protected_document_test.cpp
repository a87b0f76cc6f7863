#include <string.h>

#include "placement_fixture.h"

namespace {

using ProtectedDocument = Placement;

TEST_F(ProtectedDocument, InfoAnswersNothingImportFails) {
  std::string locked = Encrypt(MakePdf("a.pdf"), "secret", "owner");
  auto info = RecordFor(locked);
  FilterRecord before = *info;
  EXPECT_EQ(Call(CmdGetInfo, info.get()), 1);
  EXPECT_EQ(info->status, 0);
  EXPECT_EQ(info->infoA, 1);
  before.infoA = 1;
  EXPECT_EQ(memcmp(info.get(), &before, sizeof before), 0) << "only infoA is answered";

  auto import = RecordFor(locked);
  EXPECT_EQ(Call(CmdImport, import.get()), 0);
  EXPECT_EQ(import->status, StatusReadError);
  EXPECT_EQ(host_->Callbacks().ProgressCalls().size(), 1u);
}

TEST_F(ProtectedDocument, OwnerPasswordOnlyOpensSilently) {
  std::string locked = Encrypt(MakePdf("a.pdf"), "", "owner");
  auto record = RecordFor(locked);
  EXPECT_EQ(Call(CmdImport, record.get()), 1);
  EXPECT_EQ(record->status, 0);
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
}

}  // namespace
