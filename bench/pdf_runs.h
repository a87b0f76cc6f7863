// SPDX-License-Identifier: GPL-2.0-or-later
// Placements of a PDF page through pageplace in the substitute host, and the
// same page drawn by poppler and cairo alone: the floor of the engine.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include "host/filter_library.h"
#include "host/host.h"

// What browsing the page list did: the page draws it made and the size of
// one cell.
struct StripBrowse {
  int32_t draws = 0;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
};

class PagePlacer {
 public:
  // Loads pageplace; false with the reason in *error.
  bool Open(std::string* error);

  // The preview raster alone: an import with FlagPreview and a frame of
  // width x height pixels, rows counted, nothing kept.
  bool Preview(const std::string& path, int32_t width, int32_t height);
  // CmdOptions, the dialog choosing the resolution of that index and OK;
  // pageplace remembers the choice for the path.
  bool ChooseResolution(const std::string& path, int resolutionIndex);
  // The whole import at the chosen resolution: the preview raster and the
  // page as EPS, whose size goes to *epsBytes.
  bool Place(const std::string& path, size_t* epsBytes);
  // CmdOptions with the dialog paging the strip from the first page to the
  // last, one screenful at a time, then Cancel.
  bool BrowseStrip(const std::string& path, StripBrowse* browse);

 private:
  std::unique_ptr<FilterRecord> Record(const std::string& path, uint32_t flags);

  Host host_;
  FilterLibrary pageplace_;
  std::string path_;
};

// Size of a file in bytes, 0 when it cannot be read.
size_t FileSize(const std::string& path);

// Opens the document, draws page index at width x height pixels on white,
// closes it.
bool BareRender(const std::string& path, int index, int32_t width, int32_t height);
// Opens the document once and draws each of its pages once at that size.
bool BareRenderAll(const std::string& path, int32_t width, int32_t height);
// Opens the document and prints its first page as EPS into outPath through
// cairo's PostScript surface, as the PDF library does.
bool BareEps(const std::string& path, const std::string& outPath);
