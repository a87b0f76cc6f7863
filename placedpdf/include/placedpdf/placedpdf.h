// SPDX-License-Identifier: GPL-2.0-or-later
// The PDF library: documents and pages opened from files, page geometry in
// 16.16 fixed point, drawing into a client's raster or a device context, and
// printing pages as PostScript. Failures are raised into the caller's
// exception frame (frames.h) with the error codes of errors.h; calls that
// answer "0 = failure" say so below and raise nothing for it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "errors.h"
#include "frames.h"
#include "records.h"
#include "types.h"

// A device context of the platform's GDI (wingdi.h).
typedef struct HDC__* HDC;

// Start-up and shut-down. AGMInit starts the drawing half and answers a
// nonzero low byte when it did; PDFToolKitInit starts the documents half and
// answers 0 when it did. Documents need the documents half, devices and ports
// the drawing half (PdfErrNotStarted, or no device or port, otherwise).
// Shut down with AGMCleanup, then PDFToolKitTerm.
PLACEDPDF_API int32_t AGMInit(void);
PLACEDPDF_API int32_t PDFToolKitInit(void);
// 0x10000.
PLACEDPDF_API uint32_t ADKGetVersion(void);
// Selects the system colour calibration; this library renders in sRGB, which
// is the system calibration here.
PLACEDPDF_API void CCSetSystemCalibration(void);
PLACEDPDF_API void AGMCleanup(void);
PLACEDPDF_API void PDFToolKitTerm(void);

// A path handle for a file name of the platform; null for a null or empty
// name or when there is no memory.
PLACEDPDF_API PdfPath ASPathFromPlatformPath(const char* path);
// fileSystem is 0 (the platform's); a null path is ignored.
PLACEDPDF_API void ASFileSysReleasePathName(void* fileSystem, PdfPath path);

// Opens the file. A document that cannot be opened without a password calls
// authorise (when given) once; unless that call answers true and the
// document has been authorised, the open raises PdfErrPassword. fileSystem is
// 0; repair is accepted (damaged cross-reference tables are always rebuilt).
PLACEDPDF_API PdfDocument PDDocOpen(PdfPath path, void* fileSystem, PdfAuthProc authorise,
                                    PdfBool repair);
// Tries password on the document (null or an empty text is the empty
// password). Answers PdfPermOpen and the asked bits that the password grants,
// 0 when it does not open the document. A document waiting in PDDocOpen's
// authorisation callback is open from then on.
PLACEDPDF_API int32_t PDDocAuthorize(PdfDocument document, int32_t permissions,
                                     const char* password);
// Raises PdfErrPermission unless every asked bit is granted; answers the
// asked bits.
PLACEDPDF_API int32_t PDDocCheckPermission(PdfDocument document, int32_t permissions);
PLACEDPDF_API int32_t PDDocGetNumPages(PdfDocument document);
// Raises PdfErrPageRange for an index outside 0 .. count - 1. A page stays
// usable after its document is closed, until it is released.
PLACEDPDF_API PdfPage PDDocAcquirePage(PdfDocument document, int32_t index);
// A null handle is ignored by both.
PLACEDPDF_API void PDPageRelease(PdfPage page);
PLACEDPDF_API void PDDocClose(PdfDocument document);

// The crop box in user space (left <= right, bottom <= top).
PLACEDPDF_API void PDPageGetCropBox(PdfPage page, PdfFixedRect* box);
// User space to device space at 72 dots per inch with y running down, the
// origin at the top-left corner of the crop box as the page is shown (its
// rotation applied). Every device of this library runs y down, so the
// flipped matrix is the same matrix. Pages whose matrix does not fit 16.16
// raise PdfErrGeometry.
PLACEDPDF_API void PDPageGetDefaultMatrix(PdfPage page, PdfFixedMatrix* matrix);
PLACEDPDF_API void PDPageGetFlippedMatrix(PdfPage page, PdfFixedMatrix* matrix);
// The smallest box holding the four transformed corners of box; out may be
// box. Results beyond the 16.16 range are held at its ends.
PLACEDPDF_API void FixedMatrixTransformRect(PdfFixedRect* out, const PdfFixedMatrix* matrix,
                                            const PdfFixedRect* box);
// a times b, rounded to the nearest 1/65536 (halves up), held within range.
PLACEDPDF_API PdfFixed FixedMul(PdfFixed a, PdfFixed b);

// A device over the client's raster; null when the record is not a usable
// 24-bit RGB raster (see records.h) or there is no memory. memory may be
// null for ASmalloc and ASfree. The raster must outlive the device.
PLACEDPDF_API PdfRasterDevice AGMNewRasterDev(const PdfMemoryProcs* memory,
                                              const PdfRasterDeviceRecord* record, void* reserved);
// A port drawing on the device, its matrix the identity (device pixels);
// null on failure.
PLACEDPDF_API PdfPort AGMNewRasterPort(const PdfMemoryProcs* memory, void* reserved1,
                                       void* reserved2, PdfRasterDevice device);
// A port drawing on the pixels of a device context (Win32GetSurface) with
// the identity matrix; null when the DC has no surface or on failure.
PLACEDPDF_API PdfPort AGMNewBitmapPort(HDC dc, const PdfMemoryProcs* memory, void* reserved);
// The port's matrix becomes matrix followed by the old one.
PLACEDPDF_API void AGMConcat(PdfPort port, const PdfFixedMatrix* matrix, void* reserved);
// A device deleted while ports still draw on it goes when the last port goes.
PLACEDPDF_API void AGMDeletePort(PdfPort port);
PLACEDPDF_API void AGMDeleteRasterDev(PdfRasterDevice device);

// Draws the page through the port's matrix (user space to device pixels),
// over what the pixels already hold; nothing outside the crop box is
// touched. The flags are accepted; the drawing does not depend on them.
PLACEDPDF_API void PDPageDrawContents(PdfPage page, PdfPort port, void* reserved1, uint32_t flags,
                                      void* reserved2, void* reserved3, void* reserved4,
                                      void* reserved5);

// Prints the page ranges of params->printParams as PostScript through
// params->write: one page as Encapsulated PostScript, more as a PostScript
// document, with bounding boxes of the crop boxes as shown. Fonts: see
// README.md. The cancel and font procedures are called from the library's
// own code; write is called from inside the renderer's stream callback, as
// the output is made. Every procedure runs inside a frame of the library's,
// so a raise in one comes back to the library, which raises it to the
// caller's frame once the renderer has returned.
PLACEDPDF_API void PDDocPrintPages(PdfPsParams* params);
// Remembers the fonts streamed with it, so that none is streamed twice.
PLACEDPDF_API PdfFontDownloadContext PDFontDownloadContextCreate(PdfPsParams* params);
PLACEDPDF_API void PDFontDownloadContextDestroy(PdfFontDownloadContext context);
// Font handles are valid during the font procedures of a print only.
// "Type1", "Type3", "TrueType" or "Type0"; PdfNullAtom when not known.
PLACEDPDF_API PdfAtom PDFontGetSubtype(PdfFont font);
// Writes the font's resource entry into the print's stream once per context;
// answers true when the font is in the stream.
PLACEDPDF_API PdfBool PDFontStreamPS(PdfFont font, PdfPsStream stream,
                                     PdfFontDownloadContext context);

// The atom of a text; equal texts give equal atoms.
PLACEDPDF_API PdfAtom ASAtomFromString(const char* text);

// Memory: null when there is none; ASfree(null) does nothing.
PLACEDPDF_API void* ASmalloc(size_t size);
PLACEDPDF_API void ASfree(void* block);
