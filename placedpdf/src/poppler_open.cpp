/*
 * Opens the same bytes twice, first as poppler's renderer and then as the page model, and hands
 * out the pair only when both succeed. The renderer goes first because its error tells a wrong
 * password from damage. The caller ends a successful open with CloseOpenedPdf.
 */
#include "poppler_open.h"

#include <gio/gio.h>
#include <string.h>

#include <algorithm>

#include "page_model.h"
#include "placedpdf/errors.h"
#include "placedpdf/types.h"

namespace {

constexpr size_t kHeaderWindow = 1024;
constexpr char kHeader[] = "%PDF-";

}  // namespace

bool LooksLikePdf(GBytes* bytes) {
  size_t size = 0;
  const void* data = g_bytes_get_data(bytes, &size);
  const size_t window = std::min(size, kHeaderWindow);
  // The size given for the header leaves out its terminating zero, which the file does not
  // contain.
  return data && memmem(data, window, kHeader, sizeof kHeader - 1) != nullptr;
}

namespace {

// Opens through a memory stream: the constructor that takes the bytes
// themselves crashes when a wrong password makes it try a second time.
int32_t OpenRenderer(GBytes* bytes, const char* password, PopplerDocument** document) {
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  GError* error = nullptr;
  *document = poppler_document_new_from_stream(stream, static_cast<goffset>(g_bytes_get_size(bytes)),
                                               password, nullptr, &error);
  // Drops only this function's reference; an opened document keeps its own to the stream.
  g_object_unref(stream);
  if (*document) return 0;
  // The domain is checked before the code, because code numbers have a meaning only within their
  // domain.
  const bool encrypted = error && error->domain == POPPLER_ERROR &&
                         error->code == POPPLER_ERROR_ENCRYPTED;
  g_clear_error(&error);
  return encrypted ? PdfErrPassword : PdfErrDamaged;
}

}  // namespace

int32_t OpenPdf(GBytes* bytes, const char* password, OpenedPdf* opened) {
  *opened = {nullptr, nullptr};
  if (const int32_t error = OpenRenderer(bytes, password, &opened->renderer)) return error;
  // By now the password has opened the renderer, so a model that fails is reported as damage, and
  // the renderer is closed again.
  opened->model = OpenPageModel(bytes, password);
  if (opened->model) return 0;
  CloseOpenedPdf(opened);
  return PdfErrDamaged;
}

void CloseOpenedPdf(OpenedPdf* opened) {
  if (opened->renderer) g_object_unref(opened->renderer);
  // OpenPdf comes here with a null model after a failed open, so ClosePageModel has to accept
  // null.
  ClosePageModel(opened->model);
  *opened = {nullptr, nullptr};
}

int32_t PermissionsOf(PopplerDocument* document) {
  const PopplerPermissions granted = poppler_document_get_permissions(document);
  // The open bit is set for every document that could be opened; print and copy depend on what
  // poppler reports.
  int32_t permissions = PdfPermOpen;
  if (granted & POPPLER_PERMISSIONS_OK_TO_PRINT) permissions |= PdfPermPrint;
  if (granted & POPPLER_PERMISSIONS_OK_TO_COPY) permissions |= PdfPermCopy;
  return permissions;
}
