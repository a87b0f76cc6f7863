// SPDX-License-Identifier: GPL-2.0-or-later
// Seeds of the PDF target: every command sequence on the document, previews
// into a frame, the second page at every resolution and a page beyond the
// last, paths about the filter's path buffer, the other files and missing
// ones, and runs where the host fails a service or refuses the rows.
#include <string>

#include "fuzz_replay.h"
#include "pageplace_plan.h"

namespace {

// Indices of the plan's tables.
constexpr uint8_t kSequenceCount = 8;
constexpr uint8_t kOptionsInfoImport = 1;
constexpr uint8_t kPreviewBit = 1;
constexpr uint8_t kOneHundred = 8, kSixteen = 7;
constexpr uint8_t kSecondPage = 1, kPastTheLastPage = 2;
constexpr uint8_t kPathLength259 = 5, kPathLength263 = 9;
constexpr uint8_t kFaultCount = 8;  // none, five services, begin and rows refused

PageplaceHeader Header(uint8_t sequence, PathKind kind = PathKind::Document) {
  PageplaceHeader header;
  header.sequence = sequence;
  header.pathKind = uint8_t(kind);
  return header;
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
  std::vector<Bytes> seeds;
  auto add = [&](const PageplaceHeader& header, const std::string& text = "") {
    seeds.push_back(EncodePageplaceInput(header, Bytes(text.begin(), text.end())));
  };
  for (uint8_t sequence = 0; sequence < kSequenceCount; ++sequence) add(Header(sequence));

  PageplaceHeader preview = Header(0);
  preview.flagBits = kPreviewBit;
  preview.frame[2] = kOneHundred;
  preview.frame[3] = kSixteen;
  add(preview);

  for (uint8_t resolution = 0; resolution < 4; ++resolution) {
    PageplaceHeader page = Header(0);
    page.selection = uint8_t(kSecondPage | resolution << 4);
    add(page);
  }
  PageplaceHeader beyond = Header(0);
  beyond.selection = kPastTheLastPage;
  add(beyond);

  for (uint8_t length = kPathLength259; length <= kPathLength263; ++length) {
    PageplaceHeader longPath = Header(kOptionsInfoImport, PathKind::LongDocument);
    longPath.pathLength = length;
    add(longPath);
  }
  for (PathKind kind :
       {PathKind::LockedDocument, PathKind::NotPdf, PathKind::EmptyFile, PathKind::EmptyText})
    add(Header(kOptionsInfoImport, kind));
  add(Header(kOptionsInfoImport, PathKind::FuzzedName), "missing.pdf");
  add(Header(kOptionsInfoImport, PathKind::DocumentSuffix), std::string("\0.bak", 5));

  for (uint8_t fault = 1; fault < kFaultCount; ++fault) {
    PageplaceHeader failing = Header(0);
    failing.fault = fault;
    add(failing);
  }
  return seeds;
}
