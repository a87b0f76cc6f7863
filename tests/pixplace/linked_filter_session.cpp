// SPDX-License-Identifier: GPL-2.0-or-later
#include "linked_filter_session.h"

#include <string.h>

#include "filter_api/filter_entry.h"

// Drives the linked filter's entry point on one record and keeps a copy of what it delivers. The
// row callback finds its session through userData and appends to calls, from which the rows are
// read back after an import. The extra data has to be read before a release.
LinkedFilterSession::LinkedFilterSession(const Bytes& bytes) : file(bytes) {
  record.recordSize = kFilterRecordSize;
  record.fileData = file.data();
  record.fileSize = file.size();
  record.putRowsProc = PutRows;
  record.userData = uint32_t(reinterpret_cast<uintptr_t>(this));
}

// The members are destroyed after this body, so record.fileData still points at live bytes during
// the release.
LinkedFilterSession::~LinkedFilterSession() { FilterEntry(CmdRelease, &record); }

int LinkedFilterSession::Run(uint32_t command) { return FilterEntry(command, &record); }

void LinkedFilterSession::SetFrame(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  record.frameRect = {left, top, right, bottom};
}

int WINAPI LinkedFilterSession::PutRows(void* data, int32_t firstRow, int32_t zero,
                                        int32_t rowCount, int32_t width, int32_t bytesPerRow,
                                        int32_t percent, uint32_t userData) {
  auto* session = reinterpret_cast<LinkedFilterSession*>(uintptr_t(userData));
  RowCall call{data, firstRow, zero, rowCount, width, bytesPerRow, percent, userData, {}};
  // The begin call has rowCount 0 and nothing to copy. Row bytes are copied now, so later checks
  // do not depend on the filter's buffer.
  if (rowCount > 0) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    call.bytes.assign(bytes, bytes + size_t(rowCount) * size_t(bytesPerRow));
  }
  session->calls.push_back(call);
  return rowCount == 0 ? session->beginAnswer : 1;
}

std::vector<RowCall> LinkedFilterSession::Rows() const {
  std::vector<RowCall> rows;
  for (const RowCall& call : calls)
    if (call.rowCount != 0) rows.push_back(call);
  return rows;
}

Bytes LinkedFilterSession::ExtraData() const {
  if (!record.extraData) return {};
  const uint8_t* block = static_cast<const uint8_t*>(record.extraData);
  uint32_t size;
  // The size word counts itself, since the copy starts at block.
  memcpy(&size, block, 4);
  return Bytes(block, block + size);
}

EpsFixture MakeFixture(int32_t width, int32_t height, int32_t depth, EpsLayout layout) {
  // Depth 24 gives three components of 8 bits, 32 gives four, and 1 gives a single one-bit
  // component.
  int32_t bits = depth == 1 ? 1 : 8;
  EpsFixture fixture{"made", PatternImage(width, height, bits, depth / bits), {}};
  fixture.options.layout = layout;
  return fixture;
}
