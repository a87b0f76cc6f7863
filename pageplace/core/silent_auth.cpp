/*
 * Answers the library's authorisation request with the remembered password, turning a nonzero
 * grant into 1.
 */
#include "silent_auth.h"

#include "placedpdf/placedpdf.h"
#include "remembered_password.h"

PdfBool PLACEDPDF_PROC SilentAuthProc(PdfDocument document) {
  return PDDocAuthorize(document, kPlacePermission, RememberedPassword()) != 0 ? 1 : 0;
}
