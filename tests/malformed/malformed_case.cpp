// SPDX-License-Identifier: GPL-2.0-or-later
#include "malformed_case.h"

// Builds the expected outcomes for the table's steps. Each helper starts from a default Outcome or
// from another helper's, then changes only the fields that differ, so a new field's default
// reaches them all.
Outcome Fails(int32_t status) {
  Outcome outcome;
  outcome.status = status;
  return outcome;
}

Outcome FailsWithMessage(int32_t status, const char* message) {
  Outcome outcome = Fails(status);
  outcome.message = message;
  return outcome;
}

Outcome DataNotFound(uint32_t extraFlags) {
  Outcome outcome = Fails(StatusNotRecognized);
  outcome.announced = true;
  outcome.attached = extraFlags ? Attached::ExtraData : Attached::Nothing;
  outcome.extraFlags = extraFlags;
  return outcome;
}

Outcome StopsAfter(int32_t rows) {
  Outcome outcome;
  // Result and status both stay 0, which sets an early end of data apart from DataNotFound.
  outcome.announced = true;
  outcome.rows = rows;
  return outcome;
}

Outcome Answers(int32_t width, int32_t height) {
  Outcome outcome;
  outcome.result = 1;
  outcome.answered = true;
  outcome.width = width;
  outcome.height = height;
  return outcome;
}

Outcome Imports(int32_t rows, uint32_t extraFlags) {
  Outcome outcome = StopsAfter(rows);
  outcome.result = 1;
  outcome.attached = extraFlags ? Attached::ExtraData : Attached::Nothing;
  outcome.extraFlags = extraFlags;
  return outcome;
}

Outcome ImportsPicture() {
  Outcome outcome;
  outcome.result = 1;
  outcome.attached = Attached::Picture;
  return outcome;
}

Outcome PlacesPage(int32_t rows) {
  // Extra flags default to 0 here, so only the attachment kind needs replacing.
  Outcome outcome = Imports(rows);
  outcome.attached = Attached::OutputFile;
  return outcome;
}

Outcome Accepted() {
  Outcome outcome;
  outcome.result = 1;
  return outcome;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in MalformedCase's
// namespace.
void PrintTo(const MalformedCase& testCase, std::ostream* out) { *out << testCase.name; }
