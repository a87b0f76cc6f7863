// SPDX-License-Identifier: GPL-2.0-or-later
// Another MinGW module of a host's process, one that takes libgcc from its
// shared DLL as libtool-built libraries do: loaded, it puts that DLL into
// the process before a filter is loaded.
#include <stdexcept>

// Throws and catches an exception of its own: its runtime still unwinds.
extern "C" __declspec(dllexport) int ThrowAndCatch(int value) {
  try {
    if (value >= 0) throw std::runtime_error("caught inside the module");
  } catch (const std::runtime_error&) {
    return value + 1;
  }
  return value;
}
