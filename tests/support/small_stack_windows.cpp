// SPDX-License-Identifier: GPL-2.0-or-later
#include <windows.h>
#include <stdint.h>
#include <string.h>

#include "small_stack.h"

namespace {

constexpr unsigned char kUntouched = 0xA5;
// Below the filling frame, left for memset's own.
constexpr size_t kMargin = 4096;

struct Job {
  const std::function<void()>* work;
  size_t peakBytes;
};

// The committed top of the stack, which holds the caller's frame, runs to
// the stack's top.
uintptr_t StackTop() {
  MEMORY_BASIC_INFORMATION region = {};
  VirtualQuery(&region, &region, sizeof region);
  return uintptr_t(region.BaseAddress) + region.RegionSize;
}

// The lowest byte of the thread's committed stack, above its guard page.
uintptr_t CommittedLow() {
  MEMORY_BASIC_INFORMATION region = {};
  VirtualQuery(&region, &region, sizeof region);
  uintptr_t low = uintptr_t(region.BaseAddress);
  while (VirtualQuery(reinterpret_cast<void*>(low - 1), &region, sizeof region) &&
         region.State == MEM_COMMIT && !(region.Protect & PAGE_GUARD)) {
    low = uintptr_t(region.BaseAddress);
  }
  return low;
}

// Windows commits a thread's stack page by page as the thread reaches into
// it and never gives a page back while it runs; Wine commits the whole stack
// at once. So the committed part below the thread's frame is filled with a
// pattern first, and afterwards the stack counts as used from the lowest
// committed byte that no longer holds it.
DWORD WINAPI Run(void* parameter) {
  auto* job = static_cast<Job*>(parameter);
  const uintptr_t low = CommittedLow();
  const uintptr_t end = uintptr_t(&job) - kMargin;
  if (end > low) memset(reinterpret_cast<void*>(low), kUntouched, end - low);
  (*job->work)();
  const uintptr_t top = StackTop();
  uintptr_t touched = CommittedLow();
  while (touched < top && *reinterpret_cast<const unsigned char*>(touched) == kUntouched) {
    ++touched;
  }
  job->peakBytes = top - touched;
  return 0;
}

}  // namespace

StackUse RunOnStack(size_t stackBytes, const std::function<void()>& work) {
  Job job = {&work, 0};
  HANDLE thread =
      CreateThread(nullptr, stackBytes, Run, &job, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (!thread) return {};
  const bool ran = WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0;
  CloseHandle(thread);
  return {ran, job.peakBytes};
}
