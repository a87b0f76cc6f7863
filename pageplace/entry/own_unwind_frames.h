// SPDX-License-Identifier: GPL-2.0-or-later
// The filter's C++ exceptions unwind through the filter's own frames, on
// Windows, whatever other MinGW module shares the host's process.
#pragma once

// At attach: when the startup code handed the filter's unwind tables to
// another module's libgcc (a shared libgcc_s DLL already loaded in the
// process), hands them to the filter's own, statically linked unwinder too,
// which would otherwise find no frame and end the process at the first
// throw. Takes the unwinder's lock only; loads nothing.
void RegisterOwnUnwindFrames();
