// SPDX-License-Identifier: GPL-2.0-or-later
#include "own_unwind_frames.h"

#include <stdint.h>

extern "C" {
// libgcc's registry of unwind tables, the one linked into the filter.
struct dwarf_eh_bases {
  void* tbase;
  void* dbase;
  void* func;
};
const void* _Unwind_Find_FDE(void* pc, dwarf_eh_bases* bases);
void __register_frame_info(const void* begin, void* object);
// The start of the filter's .eh_frame section, defined by the link.
extern const char place_eh_frame_begin[];
}

namespace {

// The registry's record of the tables, larger than libgcc's own.
alignas(8) uintptr_t unwindObject[16];

}  // namespace

void RegisterOwnUnwindFrames() {
  dwarf_eh_bases bases;
  void* code = reinterpret_cast<void*>(&RegisterOwnUnwindFrames);
  if (!_Unwind_Find_FDE(code, &bases)) __register_frame_info(place_eh_frame_begin, unwindObject);
}
