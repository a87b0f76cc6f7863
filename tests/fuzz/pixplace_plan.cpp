// SPDX-License-Identifier: GPL-2.0-or-later
#include "pixplace_plan.h"

#include <algorithm>

#include "filter_api/filter_record.h"
#include "record_choices.h"

namespace {

// A host gets the info before the import; the others are orders a host
// might also use, with commands the filter does not know among them.
const std::vector<uint32_t> kSequences[] = {
    {CmdGetInfo, CmdImport},
    {CmdImport},
    {CmdGetInfo},
    {CmdGetInfo, CmdImport, CmdImport},
    {CmdImport, CmdGetInfo},
    {CmdOptions, CmdGetInfo, CmdImport},
    {CmdGetInfo, CmdRelease, CmdGetInfo, CmdImport},
    {2, CmdGetInfo, 11, CmdImport},
};
constexpr size_t kSequenceCount = sizeof kSequences / sizeof kSequences[0];

// Fault bytes whose low bits lie beyond the services refuse a row call
// instead: the first one (the begin call), the second or the third.
constexpr int kRefusableRowsCalls = 3;

}  // namespace

const char* const kPixplaceServices[] = {
    "CreateTempFile",  "WriteTempFile",  "CloseTempFile",    "GetTempFilePath",  "RenameTempFile",
    "ReleaseTempFile", "InfoWithFilter", "ImportWithFilter", "ReleaseWithFilter"};
const size_t kPixplaceServiceCount = sizeof kPixplaceServices / sizeof kPixplaceServices[0];

PixplacePlan DecodePixplaceInput(const uint8_t* data, size_t size) {
  FuzzBytes input(data, size);
  PixplacePlan plan;
  plan.commands = kSequences[input.Choose(kSequenceCount)];
  plan.flags = ChooseFlags(input.Next());
  plan.frame = ChooseFrame(input);
  FaultChoice fault = ChooseFault(input.Next(), kPixplaceServiceCount, kRefusableRowsCalls);
  plan.hostFault = fault.hostFault;
  plan.refusedRowsCall = fault.refusedRowsCall;
  plan.file = input.Rest();
  return plan;
}

Bytes EncodePixplaceInput(const PixplaceHeader& header, const Bytes& file) {
  const uint8_t front[] = {header.sequence, header.flagBits, header.frame[0], header.frame[1],
                           header.frame[2], header.frame[3], header.fault};
  Bytes input(sizeof front + file.size());
  std::copy(front, front + sizeof front, input.begin());
  std::copy(file.begin(), file.end(), input.begin() + sizeof front);
  return input;
}
