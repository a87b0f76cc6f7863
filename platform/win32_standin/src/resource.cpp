// SPDX-License-Identifier: GPL-2.0-or-later
// Finding and loading resources of a registered module.
#include <functional>

#include "module_table.h"

namespace {

// Hands out a module's resources by handle. FindResourceExA returns the address of an entry in the
// module's table, and LoadResource and SizeofResource accept it only if Owns finds it within that
// table, before reading any of its fields.
bool Owns(const Module& module, HRSRC resource) {
  const ResourceEntry* first = module.resources.data();
  std::less<const ResourceEntry*> before;
  return resource && !before(resource, first) && before(resource, first + module.resources.size());
}

}  // namespace

HRSRC WINAPI FindResourceExA(HMODULE handle, LPCSTR type, LPCSTR name, WORD language) {
  Module* module = FindRegisteredModule(handle);
  if (!module || !type || !name) return nullptr;
  return const_cast<HRSRC>(FindResourceEntry(module->resources, type, name, language));
}

HRSRC WINAPI FindResourceA(HMODULE handle, LPCSTR name, LPCSTR type) {
  // Type and name swap places between the two functions.
  return FindResourceExA(handle, type, name, LANG_NEUTRAL);
}

HGLOBAL WINAPI LoadResource(HMODULE handle, HRSRC resource) {
  Module* module = FindRegisteredModule(handle);
  if (!module || !Owns(*module, resource)) return nullptr;
  // No copy is made: the handle is the data pointer itself, which is why LockResource can return
  // it unchanged.
  return const_cast<BYTE*>(resource->data);
}

LPVOID WINAPI LockResource(HGLOBAL data) { return data; }

DWORD WINAPI SizeofResource(HMODULE handle, HRSRC resource) {
  Module* module = FindRegisteredModule(handle);
  if (!module || !Owns(*module, resource)) return 0;
  return resource->size;
}
