// SPDX-License-Identifier: GPL-2.0-or-later
// Help: the help path text and the two help requests, which are only logged.
#include <string.h>

#include "serve.h"
#include "services.h"

namespace {

// Gives a filter the help path from the host's options and accepts its two help requests.
// GetHelpPath copies the whole text or fails with an empty one, while ShowHelp and ShowContextHelp
// open nothing and have their arguments passed to Serve as text by HelpArgs.
int WINAPI GetHelpPath(FilterRecord* record, char* buffer, int32_t size) {
  return Serve<int>("GetHelpPath", {Hex(record), Hex(buffer), Dec(size)},
                    [&](Host& host, TempFileId&) {
                      if (!buffer || size < 1) return 0;
                      buffer[0] = 0;
                      const std::string& text = host.Options().helpPath;
                      // The zero counts too, so an empty help path still needs a buffer of 1 byte.
                      if (text.size() + 1 > (size_t)size) return 0;
                      memcpy(buffer, text.c_str(), text.size() + 1);
                      return 1;
                    });
}

std::vector<std::string> HelpArgs(HINSTANCE module, const char* helpPath, WPARAM wParam,
                                  LPARAM lParam, int32_t contextId) {
  // Only the low 32 bits of lParam are kept, so -1 gives the same text whether LPARAM has 32 or 64
  // bits.
  return {Hex(module), Text(helpPath, MAX_PATH), Hex(wParam), Hex((uint32_t)lParam),
          Dec(contextId)};
}

// The body does nothing but answer 1, so the arguments are not checked.
int WINAPI ShowHelp(HINSTANCE module, const char* helpPath, WPARAM wParam, LPARAM lParam,
                    int32_t contextId) {
  return Serve<int>("ShowHelp", HelpArgs(module, helpPath, wParam, lParam, contextId),
                    [](Host&, TempFileId&) { return 1; });
}

int WINAPI ShowContextHelp(HINSTANCE module, const char* helpPath, WPARAM wParam, LPARAM lParam,
                           int32_t contextId) {
  return Serve<int>("ShowContextHelp", HelpArgs(module, helpPath, wParam, lParam, contextId),
                    [](Host&, TempFileId&) { return 1; });
}

}  // namespace

void FillHelpServices(HostServices* services) {
  services->GetHelpPath = GetHelpPath;
  services->ShowHelp = ShowHelp;
  services->ShowContextHelp = ShowContextHelp;
}
