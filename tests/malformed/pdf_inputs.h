// SPDX-License-Identifier: GPL-2.0-or-later
// PDF inputs of the malformed-input table: files that are no PDF, a good
// one-page PDF cut short, and protected ones that qpdf made from mkpdf's page
// when the test was built, so that the test itself only reads them. Each
// maker may use the scratch folder for files of its own.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "eps_fixtures.h"
#include "hand_pdf.h"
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

// The same bytes on every run, spread over all 256 values.
Bytes NoiseBytes(size_t count);
