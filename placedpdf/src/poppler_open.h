// Opening PDF bytes: poppler's renderer and its document model side by side.
#pragma once

#include <poppler.h>
#include <stdint.h>

namespace poppler {
class document;
}

struct OpenedPdf {
  PopplerDocument* renderer;
  poppler::document* model;
};

// False when the bytes do not start like a PDF file (the header may follow
// up to 1024 bytes of other data).
bool LooksLikePdf(GBytes* bytes);

// Answers 0 and both halves, PdfErrPassword when password does not open the
// bytes (null tries without one), or PdfErrDamaged.
int32_t OpenPdf(GBytes* bytes, const char* password, OpenedPdf* opened);
void CloseOpenedPdf(OpenedPdf* opened);

// The PdfPerm bits the opened document grants.
int32_t PermissionsOf(PopplerDocument* document);
