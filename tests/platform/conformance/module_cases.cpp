// SPDX-License-Identifier: GPL-2.0-or-later
// A module's DllMain as the filters' entry sees it: attach on load, detach on
// unload, a second load of a loaded module without a second attach, and an
// attach refused, which fails the load after a detach.
#include <stdio.h>

#include "conformance.h"

namespace {

const char kEvents[] = "module_events.txt";
const char kRefuses[] = "module_refuses";

// What DllMain was called with since the last look.
std::string TakeEvents() {
  char text[128] = "";
  FILE* events = fopen(kEvents, "r");
  if (events) {
    if (!fgets(text, sizeof text, events)) text[0] = '\0';
    fclose(events);
  }
  remove(kEvents);
  std::string called = text;
  while (!called.empty() && called.back() == ' ') called.pop_back();
  return called.empty() ? "none" : called;
}

std::string Loaded(HMODULE module) { return module ? "loaded" : "not loaded"; }

void LoadAndUnloadCases() {
  HMODULE module = LoadConformanceModule();
  Report("module load", Loaded(module) + ", " + TakeEvents());
  Report("module GetModuleHandleA by name in capitals",
         GetModuleHandleA(ConformanceModuleName(true)) == module ? "the module" : "other");
  HMODULE again = LoadConformanceModule();
  Report("module second load",
         std::string(again == module ? "same module" : "other") + ", " + TakeEvents());
  UnloadConformanceModule(again);
  Report("module first unload of two loads", TakeEvents());
  UnloadConformanceModule(module);
  Report("module last unload", TakeEvents());
  Report("module GetModuleHandleA after unload",
         GetModuleHandleA(ConformanceModuleName(false)) ? "the module" : "null");
}

void RefusedCases() {
  FILE* marker = fopen(kRefuses, "w");
  if (marker) fclose(marker);
  HMODULE module = LoadConformanceModule();
  Report("module refusing its attach", Loaded(module) + ", " + TakeEvents());
  if (module) UnloadConformanceModule(module);
  remove(kRefuses);
  TakeEvents();
}

}  // namespace

void ModuleCases() {
  remove(kEvents);
  Report("module GetModuleHandleA before loading",
         GetModuleHandleA(ConformanceModuleName(false)) ? "the module" : "null");
  LoadAndUnloadCases();
  RefusedCases();
}
