// The few places where the program itself must call the two targets
// differently: how a program finds its own module, what a memory DC's bitmap
// is made compatible with, the common controls' start-up, and how a module
// is loaded. The cases themselves are the same on both.
#include "conformance.h"

#ifdef _WIN32

const char* ConformanceModuleName(bool capitals) {
  return capitals ? "CONFORMANCE_MODULE.DLL" : "conformance_module.dll";
}

HMODULE LoadConformanceModule() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path, length < sizeof path ? length : 0);
  folder.erase(folder.find_last_of("\\/") + 1);
  return LoadLibraryA((folder + ConformanceModuleName(false)).c_str());
}

void UnloadConformanceModule(HMODULE module) {
  FreeLibrary(module);
}

HMODULE ProgramModule() {
  return GetModuleHandleA(nullptr);
}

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
#include <vector>

namespace {
// The loader's handle behind each module handle given out, one per load.
std::vector<std::pair<HMODULE, void*> > g_loads;
}  // namespace

const char* ConformanceModuleName(bool capitals) {
  return capitals ? "CONFORMANCE_MODULE.SO" : "conformance_module.so";
}

// As a host loads a filter: the library is loaded, and counts as loaded once
// it is a registered module, which it is not when its DllMain refused.
HMODULE LoadConformanceModule() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  std::string folder(path, length > 0 && length < (ssize_t)sizeof path ? (size_t)length : 0);
  folder.erase(folder.rfind('/') + 1);
  void* library = dlopen((folder + ConformanceModuleName(false)).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  HMODULE module = GetModuleHandleA(ConformanceModuleName(false));
  if (!module) {
    dlclose(library);
    return nullptr;
  }
  g_loads.push_back({module, library});
  return module;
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
