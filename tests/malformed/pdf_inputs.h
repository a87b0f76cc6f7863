// PDF inputs of the malformed-input table: files that are no PDF, a good
// one-page PDF cut short, and protected ones made with qpdf. Each maker may
// use the scratch folder for files of its own.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "eps_fixtures.h"
#include "pdf_fixtures.h"

// One page of 612 x 792 points made by the PDF writer.
Bytes GoodPdf(const TempFolder& scratch);
// The good PDF cut just before the first occurrence of text.
Bytes PdfCutBefore(const TempFolder& scratch, const std::string& text);
// The good PDF with one digit of the catalog's entry in its cross-reference
// table set to digit: digit 0 of the ten is the most significant.
Bytes PdfWithCatalogOffsetDigit(const TempFolder& scratch, int position, char digit);
// Opens only with the user password "secret".
Bytes PasswordPdf(const TempFolder& scratch);
// Opens without a password, but its owner forbids printing.
Bytes PrintForbiddenPdf(const TempFolder& scratch);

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

// The same bytes on every run, spread over all 256 values.
Bytes NoiseBytes(size_t count);
