// SPDX-License-Identifier: GPL-2.0-or-later
// The script of steps that acts for the user when a message loop is idle.
#include <deque>

#include "window_internal.h"

namespace win32 {

namespace {

struct Step {
  UINT templateId;
  Win32ScriptStep run;
  void* context;
};

// A function-local static is built on first use, so steps can be added during static
// initialisation elsewhere.
std::deque<Step>& Steps() {
  static std::deque<Step> steps;
  return steps;
}

int g_unattended = 0;

bool Waits(const Step& step, HWND dialog) {
  return step.templateId == 0 || step.templateId == Win32GetDialogTemplateId(dialog);
}

// Escape, where the user's keys would go.
void CancelUnattended(Window* dialog) {
  dialog->dialog->cancelledUnattended = true;
  g_unattended++;
  HWND focus = GetFocus();
  HWND target = focus && TopLevelOf(focus) == dialog->handle ? focus : dialog->handle;
  PostMessageA(target, WM_KEYDOWN, VK_ESCAPE, 1);
}

}  // namespace

bool RunIdleStep() {
  HWND dialog = ActiveDialog();
  if (!dialog) return false;
  // Only the front step is looked at. If it waits for another template, it stays queued and the
  // present dialog is cancelled instead.
  if (!Steps().empty() && Waits(Steps().front(), dialog)) {
    // The step is copied and removed before it runs, because it may add steps, clear the script or
    // start a nested loop that comes back here.
    Step step = Steps().front();
    Steps().pop_front();
    step.run(dialog, step.context);
    return true;
  }
  Window* window = DialogOf(dialog);
  // Each dialog gets one Escape at most; returning false then reports that there is nothing left
  // to do.
  if (window->dialog->cancelledUnattended) return false;
  CancelUnattended(window);
  return true;
}

}  // namespace win32

using namespace win32;

void Win32AddScriptStep(UINT templateId, Win32ScriptStep step, void* context) {
  if (step) Steps().push_back({templateId, step, context});
}

void Win32ClearScript(void) {
  Steps().clear();
  g_unattended = 0;
}

int Win32PendingScriptSteps(void) { return (int)Steps().size(); }

int Win32UnattendedDialogs(void) { return g_unattended; }
