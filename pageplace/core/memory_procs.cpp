/*
 * Forwards the library's allocation callbacks to ASmalloc and ASfree, so both ends of a block's
 * life use one allocator.
 */
#include "memory_procs.h"

#include "placedpdf/placedpdf.h"

namespace {

void* PLACEDPDF_PROC Allocate(size_t size) { return ASmalloc(size); }
void PLACEDPDF_PROC Free(void* block) { ASfree(block); }

}  // namespace

const PdfMemoryProcs memoryProcs = {Allocate, Free};
