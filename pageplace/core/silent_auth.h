// The authorisation callback of the info and import commands: it tries the
// remembered password and never asks the user.
#pragma once

#include "placedpdf/types.h"

// The permission the filter asks of a document.
constexpr int32_t kPlacePermission = 21;

PdfBool PLACEDPDF_PROC SilentAuthProc(PdfDocument document);
