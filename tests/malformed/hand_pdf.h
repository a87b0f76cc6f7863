// One-page PDFs written by hand, byte for byte, for inputs that no PDF
// writer would make: the malformed table's and the fuzz seeds.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "eps_fixtures.h"  // Bytes

// A one-page PDF of 612 x 792 points written by hand: the page's resource
// dictionary and content, and objects 5, 6, ... in order behind the four
// the page needs (catalog, page tree, page, content).
Bytes HandPdf(const std::string& resources, const std::string& content,
              const std::vector<std::string>& objects = {});
// An image object of this declared size, 8-bit RGB, with 64 bytes of data;
// extra entries go into its dictionary.
std::string ImageObject(int64_t width, int64_t height, const std::string& extra = "");
// A stream object of the dictionary's entries and the data.
std::string StreamObject(const std::string& entries, const std::string& data);
