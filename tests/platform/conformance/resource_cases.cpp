// SPDX-License-Identifier: GPL-2.0-or-later
// Resource lookup as the host finds a filter's descriptor and the dialogs
// find their templates: by number, "#number", name and custom type, in
// either letter case, and what is not there.
#include "conformance.h"
#include "conformance_ids.h"

namespace {

// Looks up resources in the program's own module and reports their size and first bytes, or that
// they were not found. ResourceCases sends its table through Lookup, then asks for one numbered
// resource in two languages and reports just whether it was found. Nothing is freed after loading,
// because the data belongs to the module.
std::string Lookup(LPCSTR name, LPCSTR type) {
  HMODULE module = ProgramModule();
  HRSRC resource = FindResourceA(module, name, type);
  if (!resource) return "not found";
  DWORD size = SizeofResource(module, resource);
  const char* bytes = (const char*)LockResource(LoadResource(module, resource));
  if (!bytes) return Text("found, size %lu, no data", (unsigned long)size);
  // The limit follows the size, so a resource of 10 bytes is not read past its end and one of 300
  // shows its first 24.
  return Text("size %lu ", (unsigned long)size) + QuotedBytes(bytes, size < 24 ? size : 24);
}

}  // namespace

void ResourceCases() {
  struct Case {
    // The label is separate because MAKEINTRESOURCEA packs a number into the pointer, which must
    // not be printed as a string. Strings are stored in blocks of 16 counted from 1, hence id / 16
    // + 1 in the last row: string 100 would be in block 7.
    const char* name;
    LPCSTR resource;
    LPCSTR type;
  } cases[] = {
      {"number", MAKEINTRESOURCEA(IDR_NUMBERED), RT_RCDATA},
      {"#number", "#7", RT_RCDATA},
      {"name", "NAMEDDATA", RT_RCDATA},
      {"name in other case", "NamedData", RT_RCDATA},
      {"custom type", MAKEINTRESOURCEA(IDR_DESCRIPTOR), "IEFLT"},
      {"custom type in other case", MAKEINTRESOURCEA(IDR_DESCRIPTOR), "ieflt"},
      {"custom type as #number", "#1", "IEFLT"},
      {"dialog", MAKEINTRESOURCEA(IDD_PLAIN), RT_DIALOG},
      {"missing number", MAKEINTRESOURCEA(99), RT_RCDATA},
      {"missing name", "NOSUCH", RT_RCDATA},
      {"missing type", MAKEINTRESOURCEA(IDR_NUMBERED), "NOTYPE"},
      {"string block", MAKEINTRESOURCEA(IDS_PAGE / 16 + 1), RT_STRING},
  };
  for (const Case& c : cases) Report(Text("FindResourceA %s", c.name), Lookup(c.resource, c.type));
  // FindResourceExA takes the type before the name, the reverse of FindResourceA.
  HRSRC none = FindResourceExA(ProgramModule(), RT_RCDATA, MAKEINTRESOURCEA(IDR_NUMBERED),
                               MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  Report("FindResourceExA US English", none ? "found" : "not found");
  none = FindResourceExA(ProgramModule(), RT_RCDATA, MAKEINTRESOURCEA(IDR_NUMBERED),
                         MAKELANGID(0x07, 0x01));
  Report("FindResourceExA German", none ? "found" : "not found");
}
