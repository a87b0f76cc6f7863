// SPDX-License-Identifier: GPL-2.0-or-later
// The few places where the program itself must call the two targets
// differently: how a program finds its own module, what a memory DC's bitmap
// is made compatible with, the common controls' start-up, and how a module
// is loaded. The cases themselves are the same on both.
#include "conformance.h"

#include <vector>

#ifdef _WIN32

const char* ConformanceModuleName(bool capitals) {
  return capitals ? "CONFORMANCE_MODULE.DLL" : "conformance_module.dll";
}

namespace {

HMODULE LoadBeside(const char* fileName) {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path, length < sizeof path ? length : 0);
  folder.erase(folder.find_last_of("\\/") + 1);
  return LoadLibraryA((folder + fileName).c_str());
}

std::vector<std::string> g_messageBoxes;
HHOOK g_messageBoxHook = nullptr;

// The leftmost button the message box shows: the first of its row. The box
// itself is not shown yet, so the buttons tell by their own style.
HWND FirstButton(HWND box) {
  HWND first = nullptr;
  RECT firstRect = {};
  for (HWND button = FindWindowExA(box, nullptr, "Button", nullptr); button;
       button = FindWindowExA(box, button, "Button", nullptr)) {
    RECT rect;
    GetWindowRect(button, &rect);
    bool shown = (GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown && (!first || rect.left < firstRect.left)) {
      first = button;
      firstRect = rect;
    }
  }
  return first;
}

// A message box that has laid out its text and buttons is read and its
// first button pressed, as the stand-in answers every message box.
LRESULT CALLBACK AnswerMessageBox(int code, WPARAM wParam, LPARAM lParam) {
  const CWPRETSTRUCT* call = (const CWPRETSTRUCT*)lParam;
  HWND box = call->hwnd;
  if (code == HC_ACTION && call->message == WM_INITDIALOG && GetDlgItem(box, 0xFFFF)) {
    char text[256] = "", caption[64] = "";
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    GetWindowTextA(box, caption, sizeof caption);
    g_messageBoxes.push_back(std::string(caption) + ": " + text);
    if (HWND button = FirstButton(box))
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), (LPARAM)button);
  }
  return CallNextHookEx(g_messageBoxHook, code, wParam, lParam);
}

}  // namespace

HMODULE LoadConformanceModule() { return LoadBeside(ConformanceModuleName(false)); }

HMODULE LoadResourceModule() { return LoadBeside("conformance_resources.dll"); }

void AnswerMessageBoxes(bool answer) {
  if (answer && !g_messageBoxHook)
    g_messageBoxHook =
        SetWindowsHookExA(WH_CALLWNDPROCRET, AnswerMessageBox, nullptr, GetCurrentThreadId());
  if (!answer && g_messageBoxHook) {
    UnhookWindowsHookEx(g_messageBoxHook);
    g_messageBoxHook = nullptr;
  }
}

std::vector<std::string> TakeMessageBoxes() {
  std::vector<std::string> boxes;
  boxes.swap(g_messageBoxes);
  return boxes;
}

void UnloadConformanceModule(HMODULE module) { FreeLibrary(module); }

HMODULE ProgramModule() { return GetModuleHandleA(nullptr); }

// A bitmap compatible with a fresh memory DC has one bit per pixel; the
// screen's has the colour depth the cases read back.
HBITMAP NewSurfaceBitmap(HDC, int width, int height) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

void LoadCommonControls() {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
}

#else

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <utility>

#include "win32_automation.h"

namespace {
// The loader's handle behind each module handle given out, one per load.
std::vector<std::pair<HMODULE, void*> > g_loads;

std::string ProgramFolder() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  std::string folder(path, length > 0 && length < (ssize_t)sizeof path ? (size_t)length : 0);
  folder.erase(folder.rfind('/') + 1);
  return folder;
}

// As a host loads a filter: the library is loaded, and counts as loaded once
// it is a registered module, which it is not when its DllMain refused.
HMODULE LoadBeside(const char* fileName) {
  void* library = dlopen((ProgramFolder() + fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  HMODULE module = GetModuleHandleA(fileName);
  if (!module) {
    dlclose(library);
    return nullptr;
  }
  g_loads.push_back({module, library});
  return module;
}

}  // namespace

const char* ConformanceModuleName(bool capitals) {
  return capitals ? "CONFORMANCE_MODULE.SO" : "conformance_module.so";
}

HMODULE LoadConformanceModule() { return LoadBeside(ConformanceModuleName(false)); }

HMODULE LoadResourceModule() { return LoadBeside("conformance_resources.so"); }

// The stand-in answers every message box with its first button by itself.
void AnswerMessageBoxes(bool) {}

std::vector<std::string> TakeMessageBoxes() {
  std::vector<std::string> boxes;
  for (int i = 0; i < Win32MessageBoxCount(); ++i) {
    char text[256] = "", caption[64] = "";
    Win32GetMessageBox(i, text, sizeof text, caption, sizeof caption, nullptr);
    boxes.push_back(std::string(caption) + ": " + text);
  }
  Win32ClearMessageBoxes();
  return boxes;
}

void UnloadConformanceModule(HMODULE module) {
  for (size_t i = g_loads.size(); i-- > 0;) {
    if (g_loads[i].first != module) continue;
    dlclose(g_loads[i].second);
    g_loads.erase(g_loads.begin() + (long)i);
    return;
  }
}

// The stand-in knows a program's resources once it is registered as a module.
HMODULE ProgramModule() {
  static HMODULE module = Win32RegisterModule((const void*)&ProgramModule, nullptr);
  return module;
}

HBITMAP NewSurfaceBitmap(HDC memoryDc, int width, int height) {
  return CreateCompatibleBitmap(memoryDc, width, height);
}

void LoadCommonControls() {}

#endif
