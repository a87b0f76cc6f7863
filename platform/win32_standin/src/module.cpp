// SPDX-License-Identifier: GPL-2.0-or-later
// Module attach and detach. A library registers itself while it is loaded;
// its resources are read from the .rsrc section in its loaded image.
#include <string.h>
#include <strings.h>

#include <memory>
#include <new>

#include "loaded_object.h"
#include "module_table.h"

namespace {

// A plain list that needs no destructor at exit, so modules can unregister
// from their own destructors in any order.
Module* g_modules = nullptr;

// A library's constructors run on the thread that loads it, so a loader that
// counts on its own thread sees only the attaches of its own loads.
thread_local DWORD t_refusedAttaches = 0;

Module* ModuleContaining(uintptr_t address) {
  for (Module* module = g_modules; module; module = module->next)
    if (address >= module->start && address < module->end) return module;
  return nullptr;
}

void Unlink(Module* gone) {
  for (Module** link = &g_modules; *link; link = &(*link)->next) {
    if (*link == gone) {
      *link = gone->next;
      return;
    }
  }
}

Module* NewModule(const void* address, DllMainProc dllMain) {
  LoadedObject object;
  if (!FindLoadedObject(address, &object)) return nullptr;
  std::unique_ptr<Module> module(new Module{
      (HMODULE)object.start, object.start, object.end, object.path, dllMain, {}, nullptr});
  const BYTE* bytes = nullptr;
  size_t size = 0;
  // A damaged section still yields the resources before the damage.
  if (FindLoadedSection(object, ".rsrc", &bytes, &size))
    ParseResources(bytes, size, &module->resources);
  return module.release();
}

const char* FileName(const std::string& path) {
  size_t slash = path.rfind('/');
  return path.c_str() + (slash == std::string::npos ? 0 : slash + 1);
}

}  // namespace

Module* FindRegisteredModule(HMODULE handle) {
  if (!handle) return nullptr;
  for (Module* module = g_modules; module; module = module->next)
    if (module->handle == handle) return module;
  return nullptr;
}

HMODULE Win32RegisterModule(const void* addressInModule, DllMainProc dllMain) {
  if (!addressInModule) return nullptr;
  if (Module* known = ModuleContaining(reinterpret_cast<uintptr_t>(addressInModule)))
    return known->handle;
  Module* module = nullptr;
  try {
    module = NewModule(addressInModule, dllMain);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  if (!module) return nullptr;
  module->next = g_modules;
  g_modules = module;
  // As on the platform, a refused attach is followed by a detach.
  if (dllMain && !dllMain(module->handle, DLL_PROCESS_ATTACH, nullptr)) {
    dllMain(module->handle, DLL_PROCESS_DETACH, nullptr);
    Unlink(module);
    delete module;
    ++t_refusedAttaches;
    return nullptr;
  }
  return module->handle;
}

DWORD Win32RefusedAttaches() { return t_refusedAttaches; }

void Win32UnregisterModule(HMODULE handle) {
  Module* module = FindRegisteredModule(handle);
  if (!module) return;
  if (module->dllMain) module->dllMain(handle, DLL_PROCESS_DETACH, nullptr);
  Unlink(module);
  delete module;
}

HMODULE WINAPI GetModuleHandleA(LPCSTR name) {
  if (!name) return nullptr;
  for (Module* module = g_modules; module; module = module->next)
    if (module->path == name || strcasecmp(FileName(module->path), name) == 0)
      return module->handle;
  return nullptr;
}

HMODULE Win32ModuleFromAddress(const void* address) {
  Module* module = ModuleContaining(reinterpret_cast<uintptr_t>(address));
  return module ? module->handle : nullptr;
}
