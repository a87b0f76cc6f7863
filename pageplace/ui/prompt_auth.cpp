// SPDX-License-Identifier: GPL-2.0-or-later
#include "prompt_auth.h"

#include <string.h>

#include "authorisation.h"
#include "library_frame.h"
#include "pdf_auth_dlg.h"

namespace {

// Cuts a typed password to the part a security handler reads, wiping the
// bytes cut off: that part is what is tried and, when it opens the
// document, kept, so what is remembered is exactly what authorised it.
void CutToUsedPart(CString* password) {
  int length = password->GetLength();
  int used = static_cast<int>(UsedPasswordLength(*password));
  if (used == length) return;
  char* text = password->GetBuffer(length);
  explicit_bzero(text + used, static_cast<size_t>(length - used));
  password->ReleaseBuffer(used);
}

// The dialog lives only in here, so that a library failure of the
// authorisation is raised after it is gone. *failed tells of that failure.
PdfBool AskAndAuthorise(PdfDocument document, bool* failed, int32_t* error) {
  CPDFAuthDlg dialog(nullptr);
  if (dialog.DoModal() != IDOK) return 0;
  CutToUsedPart(&dialog.m_password);
  bool authorised = false;
  LPCTSTR password = dialog.m_password;
  *failed = !RunInFrame(
      [&] { authorised = PDDocAuthorize(document, kPlacePermission, password) != 0; }, error);
  if (authorised) RememberPassword(password);
  return authorised ? 1 : 0;
}

}  // namespace

PdfBool PLACEDPDF_PROC PromptAuthProc(PdfDocument document) {
  bool failed = false;
  int32_t error = 0;
  PdfBool authorised = AskAndAuthorise(document, &failed, &error);
  if (failed) ASRaise(error);
  return authorised;
}
