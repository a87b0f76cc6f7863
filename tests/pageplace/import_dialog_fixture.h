// SPDX-License-Identifier: GPL-2.0-or-later
// The import dialog of the built pageplace.dll under Windows' own window
// system, with a person at it (DialogPerson): a second thread that finds the
// dialog and works it with the messages a mouse and keyboard make. The
// helpers act through that person, inside RunOptions.
#pragma once

#include <gtest/gtest.h>
#include <stdint.h>

#include <functional>
#include <string>

#include "filter_api/filter_entry.h"
#include "filter_api/host_services.h"
#include "platform_win32.h"

// The documents have this many pages; page index's own size in points, so
// that the info answer tells the page.
constexpr int kPages = 9;
double PageWidth(int index);
double PageHeight(int index);

// Waits for a condition the dialog's thread makes true, up to five seconds.
bool WaitFor(const std::function<bool()>& done);

std::string TextOf(HWND window);
// The first top-level window of the thread with the class and caption (null
// for any), or null. Only the thread's own: tests run side by side on one
// desktop.
HWND ThreadWindow(DWORD thread, const char* className, const char* caption);

HWND List(HWND dialog);
HWND Combo(HWND dialog);
std::string StatusLine(HWND dialog);
int CurrentPage(HWND dialog);

void Key(HWND window, UINT key);
// A click on the page's cell, brought into view first with the scroll bar's
// steps; twice makes it a double-click.
void ClickPage(HWND dialog, int index, bool twice = false);
// Arrow keys in the closed resolution list, one item a press.
void ChooseResolution(HWND dialog, int index);

struct Choice {
  int page;
  int resolution;
};

class ImportDialog : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  FilterRecord Record(uint32_t flags = 0);
  // The options command with a person at the dialog, who does what act
  // does; Escape ends a dialog that act left open. The record's status goes
  // to *status, or must be 0 when status is null.
  int RunOptions(const std::function<void(HWND)>& act, int32_t* status = nullptr);
  // What the info command answers after the dialog: the chosen page at the
  // chosen resolution.
  Choice Chosen();

  std::string path_;
  HMODULE module_ = nullptr;
  FilterEntryProc entry_ = nullptr;
  HostServices services_{};
};
