// SPDX-License-Identifier: GPL-2.0-or-later
// The table of registered modules, shared by the module and resource
// functions.
#pragma once

#include <stdint.h>

#include <string>

#include "resource_table.h"
#include "windows.h"

struct Module {
  HMODULE handle;  // the load address of the module
  uintptr_t start;
  uintptr_t end;
  std::string path;
  DllMainProc dllMain;
  ResourceTable resources;
  Module* next;
};

// The registered module with this handle, or null.
Module* FindRegisteredModule(HMODULE handle);
