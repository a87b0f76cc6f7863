/*
 * Answers the info command by opening the page with the silent password callback, measuring its
 * crop box and writing the pixel size and format into the record. The work runs in a library
 * frame, and the handles are released after it whether it succeeded or not. The command's result
 * is then read from the record's status.
 */
#include "page_info.h"

#include "commands.h"
#include "library_frame.h"
#include "opened_page.h"
#include "page_geometry.h"
#include "silent_auth.h"

PdfFixedRect PageBox(PdfPage page, const PdfFixedMatrix& matrix) {
  PdfFixedRect box = {};
  PDPageGetCropBox(page, &box);
  FixedMatrixTransformRect(&box, &matrix, &box);
  return box;
}

void FillPageInfo(FilterRecord* record, PdfPage page, const PageSelection* selection) {
  double scale = ResolutionScale(selection->resolutionIndex);
  PdfFixedMatrix matrix = {};
  PDPageGetFlippedMatrix(page, &matrix);
  PdfFixedRect box = PageBox(page, matrix);
  // Rounds to whole points first, then scales and truncates, in the same order as the import's
  // raster without FlagPreview, so the announced size agrees with it. A width of 595.28 points at
  // 96 dots per inch becomes 595, then 793.
  record->width = static_cast<int32_t>(WholePoints(BoxWidth(box)) * scale);
  record->height = static_cast<int32_t>(WholePoints(BoxHeight(box)) * scale);
  record->bitsPerPixel = 24;
  record->rowBitsPerPixel = 24;
  record->infoA = 1;
  record->infoB = 1;
  record->infoC = 0;
  record->infoD = 1;
  record->paletteSize = 0;
  record->xResolution = 0;
  record->yResolution = 0;
}

int DoGetInfo(FilterRecord* record, PageSelection* selection) {
  record->infoA = 1;
  OpenedPage opened = {};
  int32_t error = 0;
  bool answered = RunInFrame(
      [&] {
        OpenPage(record->filePath, SilentAuthProc, selection->pageIndex, &opened);
        FillPageInfo(record, opened.page, selection);
      },
      &error);
  // A document that the remembered password does not open leaves the status
  // as it is here; the import reports that failure.
  bool notAuthorised = PdfErrorSystem(error) == PdfErrorSystem(PdfErrPassword) &&
                       PdfErrorNumber(error) == PdfErrorNumber(PdfErrPassword);
  if (!answered && !notAuthorised) MapLibraryError(static_cast<uint32_t>(error), record);
  ReleaseOpenedPage(&opened, record);
  // Read after the releases, since a failing one may set the status. A password failure still
  // answers 1 if the status was 0 on entry and the releases succeed.
  return record->status == 0;
}
