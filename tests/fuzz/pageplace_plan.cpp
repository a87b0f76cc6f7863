// SPDX-License-Identifier: GPL-2.0-or-later
#include "pageplace_plan.h"

#include <limits.h>

#include <algorithm>

#include "filter_api/filter_record.h"
#include "record_choices.h"

namespace {

// Options comes first when the user picks a page; without a dialog it only
// makes the filter remember the path.
const std::vector<uint32_t> kSequences[] = {
    {CmdGetInfo, CmdImport},
    {CmdOptions, CmdGetInfo, CmdImport},
    {CmdImport},
    {CmdGetInfo},
    {CmdImport, CmdImport},
    {CmdGetInfo, CmdRelease, CmdImport},
    {CmdOptions, CmdImport, CmdRelease, CmdImport},
    {2, CmdImport, 11},
};
constexpr size_t kSequenceCount = sizeof kSequences / sizeof kSequences[0];

// The document has two pages.
const int32_t kPages[] = {0, 1, 2, -1, 1000, INT_MAX, INT_MIN, 0};
const int32_t kResolutionIndices[] = {0, 1, 2, 3, 4, -1, INT_MAX, 0};

// Around the filter's path buffer of 260 bytes, and well beyond.
const size_t kPathLengths[] = {100, 255, 256, 257,  258,  259,  260,  261,
                               262, 263, 300, 1000, 4095, 4096, 4097, 5000};

constexpr size_t kPathKindCount = 8;

// Fault bytes whose low bits lie beyond the services refuse the begin call
// or the rows.
constexpr int kRefusableRowsCalls = 2;

template <typename T, size_t N>
T Pick(const T (&table)[N], size_t choice) {
  return table[choice % N];
}

}  // namespace

const char* const kPageplaceServices[] = {"CreateTempFile", "CloseTempFile", "GetTempFilePath",
                                          "AttachOutputFile", "ReleaseTempFile"};
const size_t kPageplaceServiceCount = sizeof kPageplaceServices / sizeof kPageplaceServices[0];

PageplacePlan DecodePageplaceInput(const uint8_t* data, size_t size) {
  FuzzBytes input(data, size);
  PageplacePlan plan;
  plan.commands = kSequences[input.Choose(kSequenceCount)];
  plan.flags = ChooseFlags(input.Next()) | FlagNoDialog;
  plan.frame = ChooseFrame(input);
  uint8_t selection = input.Next();
  plan.choice.pageIndex = Pick(kPages, selection & 0x0F);
  plan.choice.resolutionIndex = Pick(kResolutionIndices, selection >> 4);
  FaultChoice fault = ChooseFault(input.Next(), kPageplaceServiceCount, kRefusableRowsCalls);
  plan.hostFault = fault.hostFault;
  plan.refusedRowsCall = fault.refusedRowsCall;
  plan.pathKind = PathKind(input.Choose(kPathKindCount));
  plan.pathLength = Pick(kPathLengths, input.Next());
  plan.pathText = input.Rest();
  return plan;
}

Bytes EncodePageplaceInput(const PageplaceHeader& header, const Bytes& pathText) {
  const uint8_t front[] = {header.sequence, header.flagBits,  header.frame[0],  header.frame[1],
                           header.frame[2], header.frame[3],  header.selection, header.fault,
                           header.pathKind, header.pathLength};
  Bytes input(sizeof front + pathText.size());
  std::copy(front, front + sizeof front, input.begin());
  std::copy(pathText.begin(), pathText.end(), input.begin() + sizeof front);
  return input;
}
