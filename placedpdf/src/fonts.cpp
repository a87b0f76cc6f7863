// SPDX-License-Identifier: GPL-2.0-or-later
#include "fonts.h"

#include <new>

#include "atoms.h"
#include "call_faults.h"
#include "document.h"
#include "placedpdf/placedpdf.h"

// Built on the first call, so its use does not depend on the order in which static objects of
// other sources are initialised.
Registry<PdfFontRec>& Fonts() {
  static Registry<PdfFontRec> fonts;
  return fonts;
}

Registry<PdfPsStreamRec>& Streams() {
  static Registry<PdfPsStreamRec> streams;
  return streams;
}

Registry<PdfFontDownloadContextRec>& DownloadContexts() {
  static Registry<PdfFontDownloadContextRec> contexts;
  return contexts;
}

namespace {

// Fonts equal in name, subtype and embedding count as one, whatever record they come from:
// "Helvetica/Type1/n" for one that is not embedded.
std::string FontKey(const PdfFontRec& font) {
  return font.name + '/' + (font.subtype ? font.subtype : "") + (font.embedded ? "/e" : "/n");
}

// Puts the font's entry into the stream unless the context has it already.
int32_t StreamFont(const PdfFontRec& font, PdfPsStreamRec* stream,
                   PdfFontDownloadContextRec* context) {
  try {
    const std::string key = FontKey(font);
    // The context alone decides: a font already streamed adds nothing and still succeeds, while a
    // fresh context writes it again, even into the same stream.
    if (context->streamed.count(key)) return 0;
    stream->entries += FontEntryLine(font);
    context->streamed.insert(key);
    return 0;
  } catch (const std::bad_alloc&) {
    return PdfErrNoMemory;
  }
}

}  // namespace

PdfAtom PDFontGetSubtype(PdfFont font) {
  PLACEDPDF_ENTRY(PdfNullAtom);
  if (!Fonts().Has(font)) ASRaise(PdfErrBadParameter);
  // A missing subtype is an ordinary answer, not a failure, so nothing is raised.
  if (!font->subtype) return PdfNullAtom;
  const PdfAtom atom = InternAtom(font->subtype);
  if (atom == PdfNullAtom) ASRaise(PdfErrNoMemory);
  return atom;
}

PdfBool PDFontStreamPS(PdfFont font, PdfPsStream stream, PdfFontDownloadContext context) {
  PLACEDPDF_ENTRY(0);
  if (!Fonts().Has(font) || !Streams().Has(stream) || !DownloadContexts().Has(context)) {
    ASRaise(PdfErrBadParameter);
  }
  // Failure comes back as a code so that the key string is destroyed before ASRaise, whose longjmp
  // runs no destructors.
  const int32_t error = StreamFont(*font, stream, context);
  if (error) ASRaise(error);
  return 1;
}

PdfFontDownloadContext PDFontDownloadContextCreate(PdfPsParams* params) {
  PLACEDPDF_ENTRY(nullptr);
  // The size is compared before document is read, so a structure of another layout is refused
  // first.
  if (!params || params->size != sizeof(PdfPsParams) || !Documents().Has(params->document)) {
    ASRaise(PdfErrBadParameter);
  }
  auto* context = new (std::nothrow) PdfFontDownloadContextRec;
  if (!context) ASRaise(PdfErrNoMemory);
  if (!DownloadContexts().Add(context)) {
    // ASRaise does not return, so the unregistered context has to be freed before it.
    delete context;
    ASRaise(PdfErrNoMemory);
  }
  return context;
}

void PDFontDownloadContextDestroy(PdfFontDownloadContext context) {
  PLACEDPDF_ENTRY();
  if (!context) return;
  // Removal comes before the delete, so a handle the registry does not hold is refused and never
  // freed here.
  if (!DownloadContexts().Remove(context)) ASRaise(PdfErrBadParameter);
  delete context;
}
