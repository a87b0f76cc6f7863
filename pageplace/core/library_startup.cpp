#include "library_startup.h"

#include "library_frame.h"

namespace {

constexpr uint32_t kLibraryVersion = 0x10000;

struct Startup {
  bool drawingStarted;
  bool documentsStarted;
  bool versionFits;
};

}  // namespace

bool StartLibrary() {
  Startup startup = {};
  RunIgnoringFailure([&] {
    startup.drawingStarted = (AGMInit() & 0xFF) != 0;
    if (!startup.drawingStarted) return;
    startup.documentsStarted = PDFToolKitInit() == 0;
    if (!startup.documentsStarted) return;
    startup.versionFits = ADKGetVersion() == kLibraryVersion;
  });
  if (startup.versionFits) return true;
  if (startup.drawingStarted) RunIgnoringFailure([] { AGMCleanup(); });
  if (startup.documentsStarted) RunIgnoringFailure([] { PDFToolKitTerm(); });
  return false;
}

void StopLibrary() {
  RunIgnoringFailure([] { AGMCleanup(); });
  RunIgnoringFailure([] { PDFToolKitTerm(); });
}
