// The few places where the program itself must call the two targets
// differently: how a program finds its own module, what a memory DC's bitmap
// is made compatible with, and the common controls' start-up. The cases
// themselves are the same on both.
#include "conformance.h"

#ifdef _WIN32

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
