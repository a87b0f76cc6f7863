// SPDX-License-Identifier: GPL-2.0-or-later
#include "pdf_runs.h"

#include <cairo-ps.h>
#include <cairo.h>
#include <poppler.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "pageplace/resource_ids.h"
#include "placedpdf/testing.h"
#include "win32_automation.h"
#include "windows.h"

namespace {

// Drives the pageplace filter through the substitute host and draws the same pages directly with
// poppler and cairo. After Open has loaded the filter, each PagePlacer method builds a fresh
// record and passes it to host_.Call; dialogs are answered by script steps queued before that
// call. Rows delivered by an import are summed in this one global, which Preview resets, so two
// imports must not run at once.
int32_t g_rowsDelivered = 0;

// Uses only the row count and drops the pixels, so a measured import includes no work for keeping
// the picture.
int WINAPI CountRows(void*, int32_t, int32_t, int32_t rowCount, int32_t, int32_t, int32_t,
                     uint32_t) {
  g_rowsDelivered += rowCount;
  return 1;
}

struct ResolutionChoice {
  int index;
};

// The context points to a local variable of ChooseResolution, which clears the script before it
// returns, so no step is left holding the pointer.
void ChooseAndAccept(HWND dialog, void* context) {
  auto* choice = static_cast<ResolutionChoice*>(context);
  Win32SelectComboItem(GetDlgItem(dialog, IDC_RESOLUTION), choice->index);
  Win32Click(GetDlgItem(dialog, IDOK));
}

// Each step runs when the dialog is idle, that is after it has painted what
// the step before scrolled into view.
struct Paging {
  // The caller's result; each step writes the cell size into it.
  StripBrowse* browse;
  // Columns still to be paged through; drops to zero or below after the last scroll.
  int32_t columnsLeft;
};

// Scrolls one screenful and queues itself again until no columns are left. With 20 columns and 6
// visible the count goes 20, 14, 8, 2, -4: four scrolls, then a fifth step that cancels. That
// extra step lets the last screenful paint before the dialog closes.
void PageOnOrCancel(HWND dialog, void* context) {
  auto* paging = static_cast<Paging*>(context);
  HWND list = GetDlgItem(dialog, IDC_PAGE_LIST);
  RECT cell = {};
  RECT client = {};
  SendMessage(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&cell));
  GetClientRect(list, &client);
  paging->browse->cellWidth = cell.right - cell.left;
  paging->browse->cellHeight = cell.bottom - cell.top;
  // The rectangles start zeroed, so a list without a usable first item gives width 0 and no
  // division. Zero visible columns lead to Cancel, which keeps the dialog from waiting forever.
  int32_t visible = paging->browse->cellWidth > 0 ? client.right / paging->browse->cellWidth : 0;
  if (visible < 1 || paging->columnsLeft <= 0) {
    Win32Click(GetDlgItem(dialog, IDCANCEL));
    return;
  }
  Win32ScrollColumns(list, visible);
  paging->columnsLeft -= visible;
  Win32AddScriptStep(IDD_IMPORT_PDF, PageOnOrCancel, paging);
}

// The first step learns how many columns there are to page through.
void CountThenPage(HWND dialog, void* context) {
  auto* paging = static_cast<Paging*>(context);
  // The list exists only once the dialog is open, so BrowseStrip starts the count at 0 and it is
  // filled in here.
  paging->columnsLeft = int32_t(SendMessage(GetDlgItem(dialog, IDC_PAGE_LIST), LB_GETCOUNT, 0, 0));
  PageOnOrCancel(dialog, context);
}

// Poppler opens documents by URI, which needs an absolute path. When realpath fails the result is
// empty, and free accepts the null pointer.
std::string FileUri(const std::string& path) {
  char* absolute = realpath(path.c_str(), nullptr);
  std::string uri = absolute ? std::string("file://") + absolute : std::string();
  free(absolute);
  return uri;
}

bool DrawPage(PopplerDocument* document, int index, int32_t width, int32_t height) {
  PopplerPage* page = poppler_document_get_page(document, index);
  if (!page) return false;
  double pageWidth = 0;
  double pageHeight = 0;
  poppler_page_get_size(page, &pageWidth, &pageHeight);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  // A new RGB24 surface is black, and a PDF page need not paint its own background.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // Each axis is scaled on its own, so the page fills the surface exactly: 595 points on 1190
  // pixels gives a factor of 2.
  cairo_scale(cr, width / pageWidth, height / pageHeight);
  poppler_page_render(page, cr);
  bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(page);
  return drawn;
}

// Drops the reason for a failure and returns null. On success the caller owns the document and
// releases it with g_object_unref.
PopplerDocument* OpenDocument(const std::string& path) {
  GError* error = nullptr;
  PopplerDocument* document =
      poppler_document_new_from_file(FileUri(path).c_str(), nullptr, &error);
  g_clear_error(&error);
  return document;
}

}  // namespace

bool PagePlacer::Open(std::string* error) {
  if (pageplace_.Open(PAGEPLACE_PATH)) return true;
  *error = pageplace_.Error();
  return false;
}

// The record's filePath points into path_, not into the argument. A record is therefore usable
// only until the next call of Record, which overwrites path_, and must not outlive the PagePlacer.
std::unique_ptr<FilterRecord> PagePlacer::Record(const std::string& path, uint32_t flags) {
  path_ = path;
  std::unique_ptr<FilterRecord> record = host_.NewRecord();
  record->filePath = path_.data();
  record->flags = flags;
  return record;
}

bool PagePlacer::Preview(const std::string& path, int32_t width, int32_t height) {
  std::unique_ptr<FilterRecord> record = Record(path, FlagPreview);
  record->frameRect = {0, 0, width, height};
  record->putRowsProc = CountRows;
  // The count is global and Place adds to it too, so it has to start from zero for the comparison
  // with height below.
  g_rowsDelivered = 0;
  bool imported = host_.Call(pageplace_, CmdImport, record.get()) == 1;
  // Release follows a failed import as well as a successful one.
  host_.Call(pageplace_, CmdRelease, record.get());
  return imported && g_rowsDelivered == height;
}

bool PagePlacer::ChooseResolution(const std::string& path, int resolutionIndex) {
  std::unique_ptr<FilterRecord> record = Record(path, 0);
  ResolutionChoice choice{resolutionIndex};
  // Cleared before, so that no leftover step answers this dialog, and after, because the step
  // points to the local choice.
  Win32ClearScript();
  Win32AddScriptStep(IDD_IMPORT_PDF, ChooseAndAccept, &choice);
  bool chosen = host_.Call(pageplace_, CmdOptions, record.get()) == 1;
  Win32ClearScript();
  return chosen;
}

bool PagePlacer::Place(const std::string& path, size_t* epsBytes) {
  std::unique_ptr<FilterRecord> record = Record(path, 0);
  record->putRowsProc = CountRows;
  // The list of outputs grows over the life of the host, so a successful import is recognised by
  // exactly one new entry, whose size is then read from the back of the list.
  size_t outputs = host_.TempFiles().Outputs().size();
  bool imported = host_.Call(pageplace_, CmdImport, record.get()) == 1 &&
                  host_.TempFiles().Outputs().size() == outputs + 1;
  if (imported) *epsBytes = FileSize(host_.TempFiles().Outputs().back().path);
  host_.Call(pageplace_, CmdRelease, record.get());
  return imported;
}

bool PagePlacer::BrowseStrip(const std::string& path, StripBrowse* browse) {
  std::unique_ptr<FilterRecord> record = Record(path, 0);
  // The call counter is never reset here, so the draws of this browse are the difference between
  // two readings.
  int32_t drawsBefore = PlacedTestCallCount("PDPageDrawContents");
  Paging paging{browse, 0};
  Win32ClearScript();
  Win32AddScriptStep(IDD_IMPORT_PDF, CountThenPage, &paging);
  // The result is not used, since the script ends with Cancel. Success is judged by the pages
  // drawn and by no dialog having gone unattended.
  host_.Call(pageplace_, CmdOptions, record.get());
  Win32ClearScript();
  browse->draws = PlacedTestCallCount("PDPageDrawContents") - drawsBefore;
  return browse->draws > 0 && Win32UnattendedDialogs() == 0;
}

size_t FileSize(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? size_t(info.st_size) : 0;
}

bool BareRender(const std::string& path, int index, int32_t width, int32_t height) {
  PopplerDocument* document = OpenDocument(path);
  if (!document) return false;
  bool drawn = DrawPage(document, index, width, height);
  g_object_unref(document);
  return drawn;
}

bool BareRenderAll(const std::string& path, int32_t width, int32_t height) {
  PopplerDocument* document = OpenDocument(path);
  if (!document) return false;
  bool drawn = true;
  // Stops at the first page that fails; a document without pages counts as drawn.
  for (int k = 0; k < poppler_document_get_n_pages(document) && drawn; ++k)
    drawn = DrawPage(document, k, width, height);
  g_object_unref(document);
  return drawn;
}

bool BareEps(const std::string& path, const std::string& outPath) {
  PopplerDocument* document = OpenDocument(path);
  if (!document) return false;
  PopplerPage* page = poppler_document_get_page(document, 0);
  bool printed = false;
  if (page) {
    double width = 0;
    double height = 0;
    poppler_page_get_size(page, &width, &height);
    cairo_surface_t* surface = cairo_ps_surface_create(outPath.c_str(), width, height);
    // Cairo wants the EPS setting before anything is drawn on the page.
    cairo_ps_surface_set_eps(surface, TRUE);
    // Applies to content that PostScript cannot express directly, such as translucency, which
    // cairo turns into an image at 150 dpi.
    cairo_surface_set_fallback_resolution(surface, 150, 150);
    cairo_t* cr = cairo_create(surface);
    poppler_page_render_for_printing(page, cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    // Finishing writes the rest of the file, so only the status after it covers the whole output.
    printed = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    g_object_unref(page);
  }
  g_object_unref(document);
  return printed;
}
