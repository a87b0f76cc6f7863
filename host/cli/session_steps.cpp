#include "session_steps.h"

#include <stdio.h>

#include "host/rgb_image.h"
#include "report.h"

bool RunAndReport(FilterSession& session, uint32_t command, const char* name) {
  int result = session.Run(command);
  PrintCommandResult(stdout, name, result, session.Record());
  return result != 0;
}

void PrintImportOutcome(const Host& host) {
  PrintDelivery(stdout, host.Callbacks());
  PrintWarnings(stderr, host.Callbacks());
  PrintOutputFiles(stdout, host.TempFiles());
}

bool SaveDeliveredPng(const CallbackRecorder& callbacks, const std::string& path,
                      const char* who) {
  RgbImage rgb;
  std::string error;
  if (!ToRgb(callbacks.Image(), &rgb, &error) || !WritePng(path, rgb, &error)) {
    fprintf(stderr, "%s: %s\n", who, error.c_str());
    return false;
  }
  printf("wrote %s: %d x %d\n", path.c_str(), rgb.width, rgb.height);
  return true;
}
