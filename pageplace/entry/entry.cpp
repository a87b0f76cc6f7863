// SPDX-License-Identifier: GPL-2.0-or-later
// The filter's one export and its module attach and detach.
#include "dispatch.h"
#include "extension_module.h"
#include "filter_api/filter_entry.h"
#include "library_startup.h"
#include "module_state.h"
#include "own_unwind_frames.h"
#include "platform_win32.h"
#include "authorisation.h"

// Turns away a null record and unknown commands before DispatchCommand, which would otherwise
// start the library for them.
int WINAPI FilterEntry(uint32_t command, FilterRecord* record) {
  if (!record) return 0;
  switch (command) {
    case CmdImport:
    case CmdGetInfo:
    case CmdRelease:
    case CmdOptions:
      return DispatchCommand(command, record);
    default:
      return 0;
  }
}

namespace {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
#ifdef _WIN32
    // A host that loads the filter for each placement keeps one copy.
    PinModuleOf(module);
    RegisterOwnUnwindFrames();
#endif
    moduleInstance = module;
    if (!AttachExtensionModule(module)) return FALSE;
  } else if (reason == DLL_PROCESS_DETACH) {
    DetachExtensionModule();
    if (libraryStarted) StopLibrary();
    libraryStarted = 0;
    ForgetPassword();
    ForgetPath();
  }
  return TRUE;
}

}  // namespace

WIN32_MODULE_ENTRY(DllMain);
