// SPDX-License-Identifier: GPL-2.0-or-later
// A case of the malformed-input table: how its input is made, the commands
// a host sends, and what each command must answer.
#pragma once

#include <stdint.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "eps_fixtures.h"
#include "filter_api/filter_record.h"
#include "pdf_fixtures.h"

enum class FilterKind { Eps, Pdf };

// What a command leaves attached to the record for the host, besides rows.
enum class Attached { Nothing, ExtraData, Picture, OutputFile };

struct Outcome {
  int result = 0;
  int32_t status = 0;
  bool announced = false;  // the begin call of putRowsProc was made
  int32_t rows = 0;        // rows delivered after it
  bool answered = false;   // the info answer holds width and height
  int32_t width = 0;
  int32_t height = 0;
  Attached attached = Attached::Nothing;
  uint32_t extraFlags = 0;        // flags word of the attached extra data
  const char* message = nullptr;  // the one message box the command shows
};

// Failed before any row was announced; nothing attached.
Outcome Fails(int32_t status);
// As Fails, after showing a message box with this text.
Outcome FailsWithMessage(int32_t status, const char* message);
// Announced, then the image data was not found: no rows, the extra data
// (flags 0 for none) attached before the search.
Outcome DataNotFound(uint32_t extraFlags);
// Announced, rows delivered, then the data ended: result 0, no status.
Outcome StopsAfter(int32_t rows);
Outcome Answers(int32_t width, int32_t height);
// The whole image delivered, with extra data of these flags (0 for none).
Outcome Imports(int32_t rows, uint32_t extraFlags = 0);
// The host's own filter imported the preview picture.
Outcome ImportsPicture();
// The page delivered and its PostScript handed over as the output file.
Outcome PlacesPage(int32_t rows);
// Options accepted without a dialog.
Outcome Accepted();

struct Step {
  uint32_t command;
  uint32_t flags;
  Outcome want;
  RECT frame = {};     // the host's frameRect
  double seconds = 0;  // when not 0: the processor time the command may take
};

// Makes a case's input; PDF makers may keep files of their own in scratch.
using InputMaker = std::function<Bytes(const TempFolder& scratch)>;

struct MalformedCase {
  const char* name;  // letters, digits and underscores: the test's name
  FilterKind filter;
  InputMaker make;
  std::vector<Step> steps;
};

// Test output names a case by its name.
void PrintTo(const MalformedCase& testCase, std::ostream* out);
