// SPDX-License-Identifier: GPL-2.0-or-later
#include <stdint.h>

#include <new>
#include <string>
#include <unordered_map>

#include "atoms.h"
#include "call_faults.h"
#include "placedpdf/placedpdf.h"

namespace {

// Numbers texts in the order they are first seen. Entries are never removed, so an atom stays
// valid and size plus one is always unused. The bound makes 0xFFFF the last atom; one more would
// wrap to PdfNullAtom.
constexpr size_t kMaxAtoms = 0xFFFF;
std::unordered_map<std::string, PdfAtom> atoms;

}  // namespace

PdfAtom InternAtom(const char* text) {
  try {
    auto found = atoms.find(text);
    if (found != atoms.end()) return found->second;
    if (atoms.size() >= kMaxAtoms) return PdfNullAtom;
    const PdfAtom atom = static_cast<PdfAtom>(atoms.size() + 1);
    atoms.emplace(text, atom);
    return atom;
  } catch (const std::bad_alloc&) {
    return PdfNullAtom;
  }
}

PdfAtom ASAtomFromString(const char* text) {
  PLACEDPDF_ENTRY(PdfNullAtom);
  if (!text) ASRaise(PdfErrBadParameter);
  const PdfAtom atom = InternAtom(text);
  // A full table raises the same error as a failed allocation.
  if (atom == PdfNullAtom) ASRaise(PdfErrNoMemory);
  return atom;
}
