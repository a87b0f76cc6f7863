// SPDX-License-Identifier: GPL-2.0-or-later
#include "startup.h"

#include "call_faults.h"
#include "placedpdf/placedpdf.h"
#include "placedpdf/testing.h"

namespace {

// Keeps one started flag for drawing and one for documents, set by the init calls and cleared by
// the closing ones. The init and version answers come from one shared record that tests can
// replace; a flag follows a new answer only at the next init call.
constexpr int32_t kAgmStarted = 1;
constexpr int32_t kToolkitStarted = 0;
constexpr uint32_t kVersion = 0x10000;

struct StartupAnswers {
  int32_t agmInit = kAgmStarted;
  int32_t toolkitInit = kToolkitStarted;
  uint32_t version = kVersion;
};

StartupAnswers answers;
bool drawingStarted = false;
bool documentsStarted = false;

}  // namespace

bool DocumentsStarted() { return documentsStarted; }
bool DrawingStarted() { return drawingStarted; }

int32_t AGMInit(void) {
  PLACEDPDF_ENTRY(0);
  // Only the low byte counts: an answer of 0x100 is nonzero, yet leaves drawing not started.
  drawingStarted = (answers.agmInit & 0xFF) != 0;
  return answers.agmInit;
}

int32_t PDFToolKitInit(void) {
  PLACEDPDF_ENTRY(0);
  // Here zero means success, the reverse of AGMInit.
  documentsStarted = answers.toolkitInit == 0;
  return answers.toolkitInit;
}

uint32_t ADKGetVersion(void) {
  PLACEDPDF_ENTRY(0);
  return answers.version;
}

// Rendering is in sRGB, the system calibration of this platform, so there
// is nothing to switch.
void CCSetSystemCalibration(void) { PLACEDPDF_ENTRY(); }

void AGMCleanup(void) {
  PLACEDPDF_ENTRY();
  drawingStarted = false;
}

void PDFToolKitTerm(void) {
  PLACEDPDF_ENTRY();
  documentsStarted = false;
}

void PlacedTestSetStartup(int32_t agmInit, int32_t toolkitInit, uint32_t version) {
  answers = {agmInit, toolkitInit, version};
}

// Restores the answers only; both started flags stay as they are.
void PlacedTestResetStartup(void) { answers = StartupAnswers{}; }
