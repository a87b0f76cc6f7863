// SPDX-License-Identifier: GPL-2.0-or-later
// PDF files written by hand, byte for byte, with an exact cross-reference
// table: pages of any box, rotation and content stream, and files of objects
// that no PDF writer would make, for the malformed inputs and the fuzz
// seeds. Plain C++ only, so that every target's tests can write them.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "bytes.h"

// A whole file of the objects, numbered from 1 in order; object 1 is the
// catalog.
std::string PdfOfObjects(const std::vector<std::string>& objects,
                         const std::string& version = "1.4");
// A stream object of the dictionary's entries and the data.
std::string StreamObject(const std::string& entries, const std::string& data);
// Appends one entry of a cross-reference stream of widths /W [1 4 2] to
// entries: the type, then the two fields big-endian.
void AddXrefEntry(std::string* entries, int type, uint32_t field2, uint16_t field3);

struct PdfBox {
  double left, bottom, right, top;
};

struct HandPage {
  PdfBox mediaBox{0, 0, 612, 792};
  bool hasCropBox = false;
  PdfBox cropBox{};
  int rotate = 0;
  std::string resources = "<< >>";  // the page's resource dictionary
  std::string content;              // page content stream
};

// A content stream that fills a user-space rectangle with an RGB colour.
std::string FillRect(double x, double y, double width, double height, double red, double green,
                     double blue);

// Writes a PDF with the given pages.
void WriteHandPdf(const std::string& path, const std::vector<HandPage>& pages);

// A one-page PDF of 612 x 792 points: the page's resource dictionary and
// content, and objects 5, 6, ... in order behind the four the page needs
// (catalog, page tree, page, content).
Bytes HandPdf(const std::string& resources, const std::string& content,
              const std::vector<std::string>& objects = {});
// An image object of this declared size, 8-bit RGB, with 64 bytes of data;
// extra entries go into its dictionary.
std::string ImageObject(int64_t width, int64_t height, const std::string& extra = "");
