#include <windows.h>

#include "small_stack.h"

namespace {

struct Job {
  const std::function<void()>* work;
  size_t peakBytes;
};

// Windows commits a thread's stack page by page as the thread reaches down
// into it, and never gives a page back while the thread runs: the committed
// part below the stack's top is the most the thread used.
size_t CommittedStack() {
  MEMORY_BASIC_INFORMATION here = {};
  VirtualQuery(&here, &here, sizeof here);
  const char* top = static_cast<const char*>(here.BaseAddress) + here.RegionSize;
  MEMORY_BASIC_INFORMATION below = here;
  const char* low = static_cast<const char*>(here.BaseAddress);
  while (VirtualQuery(low - 1, &below, sizeof below) && below.State == MEM_COMMIT &&
         !(below.Protect & PAGE_GUARD)) {
    low = static_cast<const char*>(below.BaseAddress);
  }
  return size_t(top - low);
}

DWORD WINAPI Run(void* parameter) {
  auto* job = static_cast<Job*>(parameter);
  (*job->work)();
  job->peakBytes = CommittedStack();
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
