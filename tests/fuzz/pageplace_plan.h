// SPDX-License-Identifier: GPL-2.0-or-later
// What one fuzz input of the PDF filter asks for: bytes that choose the
// commands, the flags, the frame, the page and resolution an earlier options
// dialog left for the file, a failing host service or refused row call, and
// the file path; the rest is text for the path.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "fuzz_bytes.h"
#include "module_state.h"
#include "win32_types.h"

// Which file the path names, and how.
enum class PathKind : uint8_t {
  Document,        // the two-page PDF
  LongDocument,    // the same file through a path of a chosen length
  LockedDocument,  // the PDF behind a password, when qpdf could make it
  NotPdf,          // a text file
  EmptyFile,
  FuzzedName,      // the input's text as a name in the files' folder
  EmptyText,       // ""
  DocumentSuffix,  // the document's path with the input's text behind it
};

// The bytes in front of the path text, in this order.
struct PageplaceHeader {
  uint8_t sequence = 0;
  uint8_t flagBits = 0;  // ChooseFlags; FlagNoDialog is always added
  uint8_t frame[4] = {};
  uint8_t selection = 0;  // low bits: page; high bits: resolution index
  uint8_t fault = 0;      // low bits: what fails; high bits: which call
  uint8_t pathKind = 0;
  uint8_t pathLength = 0;  // for LongDocument
};

struct PageplacePlan {
  std::vector<uint32_t> commands;  // CmdRelease follows the last of them
  uint32_t flags = 0;
  RECT frame = {};
  PageSelection choice = {0, 0};
  uint8_t hostFault = 0;  // for ArmHostFault with kPageplaceServices
  int refusedRowsCall = 0;
  PathKind pathKind = PathKind::Document;
  size_t pathLength = 0;
  Bytes pathText;
};

extern const char* const kPageplaceServices[];
extern const size_t kPageplaceServiceCount;

PageplacePlan DecodePageplaceInput(const uint8_t* data, size_t size);
Bytes EncodePageplaceInput(const PageplaceHeader& header, const Bytes& pathText);
