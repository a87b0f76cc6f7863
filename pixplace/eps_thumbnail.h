// SPDX-License-Identifier: GPL-2.0-or-later
// The reader of a preview import: the DOS EPS file's preview picture is
// imported by the host's own filter for it, which leaves its result in
// importResult; no rows are delivered.
#pragma once

#include "eps_filter.h"

struct CPreviewChild;

class CPEPSThumbnail : public CPEPSFilter {
 public:
  explicit CPEPSThumbnail(FilterRecord* record) : CPEPSFilter(record) {}

  // The preview's info answer.
  int Prepare() override;
  int Transfer() override;

 private:
  void SetImportFields(FilterRecord* child) const;
  void AskWmfSize(FilterRecord* child);
  int ImportWithHostFilter(CPreviewChild* child);
};
