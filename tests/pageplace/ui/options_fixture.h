// SPDX-License-Identifier: GPL-2.0-or-later
// Runs pageplace's options command through the substitute host with its
// dialogs driven by a script, as a user would answer them.
#pragma once

#include <string>
#include <vector>

#include "filter_api/host_services.h"
#include "pageplace/resource_ids.h"
#include "placement_fixture.h"
#include "dialog_script.h"
#include "window_reading.h"

// A help request the filter sent the host, as the host received it.
struct HelpRequest {
  std::string service;
  HINSTANCE module;
  std::string helpPath;
  WPARAM wParam;
  LPARAM lParam;
  int32_t contextId;
  HELPINFO info;  // what lParam pointed at, for ShowHelp
};

// The page (from 0) and resolution index a command works on.
struct Choice {
  int32_t page;
  int32_t resolution;
  bool operator==(const Choice&) const = default;
};

class OptionsDialog : public Placement {
 protected:
  static constexpr const char* kHelpPath = "manuals/place.hlp";

  void SetUp() override;
  void TearDown() override;

  // A record owned by owner_ whose help requests are kept in helpRequests_.
  std::unique_ptr<FilterRecord> OptionsRecord(const std::string& path);
  // CmdOptions on a fresh record for the file; its status in *status.
  int RunOptions(const std::string& path, int32_t* status = nullptr);

  // A PDF of the mkpdf pattern with pages of these sizes in points.
  std::string PagesPdf(const std::string& name, const std::vector<PdfPageSize>& sizes);
  // Pages of distinct sizes, so that an info answer tells which page and
  // resolution a command used (see ChoiceOf).
  std::string DistinctPagesPdf(const std::string& name, int pages);
  // The page and resolution CmdGetInfo works on for a file made by
  // DistinctPagesPdf; {-1, -1} when the answer fits none.
  Choice ChoiceOf(const std::string& path, int pages);

  // Script steps for the dialog made from templateId.
  void Press(UINT templateId, int buttonId);
  void TypePassword(const std::string& password, int buttonId = IDOK);

  // The texts of the message boxes shown so far, each checked to have an
  // OK button only.
  std::vector<std::string> MessageBoxTexts() const;
  std::vector<HelpRequest> helpRequests_;

  HWND owner_ = nullptr;
  Script script_;
  // The services of OptionsRecord's records: the host's, with the help
  // requests kept on their way.
  HostServices services_ = {};
};

// The pixels of a window's client surface, 0x00RRGGBB, row after row.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
Pixels CopyPixels(HWND window);

inline RECT ItemRect(HWND list, int index) {
  RECT rect = {};
  SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  return rect;
}
