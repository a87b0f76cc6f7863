// SPDX-License-Identifier: GPL-2.0-or-later
// Runs every table of cases and ends with the number of cases printed, so a
// run cut short by a crash cannot pass for a complete one.
#include "conformance.h"

int CaseCount();

int main() {
  RectCases();
  MulDivCases();
  PathCases();
  FormatCases();
  StringCases();
  FileCases();
  ResourceCases();
  DialogCases();
  ListBoxCases();
  ScrollCases();
  OwnerDrawCases();
  ToolTipCases();
  GdiCases();
  MetricsCases();
  ModuleCases();
  ClassLibraryCases();
  ClassDialogCases();
  Report("cases", Text("%d", CaseCount()));
  return 0;
}
