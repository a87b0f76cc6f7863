// SPDX-License-Identifier: GPL-2.0-or-later
// The frame every service runs in: find the current host, log the call with
// its arguments, fail it when a test asks for that, run it, log the result.
// Nothing is thrown back into the filter: an exception fails the call.
#pragma once

#include <stdio.h>
#include <string.h>

#include <exception>
#include <string>
#include <vector>

#include "host/host.h"

constexpr size_t kMaxLoggedText = 4096;

inline std::string Hex(uintptr_t value) {
  char text[16];
  snprintf(text, sizeof text, "0x%08lx", (unsigned long)value);
  return text;
}
inline std::string Hex(const void* pointer) { return Hex((uintptr_t)pointer); }
inline std::string Dec(int64_t value) { return std::to_string(value); }
inline std::string Text(const char* text, size_t max = kMaxLoggedText) {
  return text ? std::string(text, strnlen(text, max)) : "(null)";
}

inline std::string ResultText(int result) { return Dec(result); }
inline std::string ResultText(HMMIO handle) { return Hex(handle); }

// work(host, fileId) returns the service's result and may set the id of the
// temporary file the call concerned. The log entry is made before the work
// runs, so calls the work makes come after it in the log.
template <typename Result, typename Work>
Result Serve(const char* name, std::vector<std::string> args, Work work) {
  Host* host = Host::Current();
  if (!host) return Result{};
  Result result{};
  TempFileId fileId = 0;
  try {
    ServiceCall call;
    call.name = name;
    call.args = std::move(args);
    call.forced = host->Failures().NextCallFails(name);
    call.result = ResultText(result);
    size_t index = host->Log().Add(call);
    if (call.forced) return result;
    result = work(*host, fileId);
    ServiceCall& logged = host->Log().At(index);
    logged.result = ResultText(result);
    logged.fileId = fileId;
  } catch (const std::exception&) {
  }
  return result;
}
