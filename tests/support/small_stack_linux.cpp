// SPDX-License-Identifier: GPL-2.0-or-later
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <vector>

#include "small_stack.h"

namespace {

void* Run(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

// The stack is this process's own mapping, whose pages the system makes
// only as the thread first touches them, so that the part it reached shows
// without reading it; a page below it that cannot be touched stops a thread
// that runs off its end.
struct StackBlock {
  explicit StackBlock(size_t bytes)
      : page(size_t(sysconf(_SC_PAGESIZE))), size((bytes + page - 1) / page * page) {
    void* block =
        mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return;
    base = static_cast<unsigned char*>(block);
    mprotect(base, page, PROT_NONE);
  }
  ~StackBlock() {
    if (base) munmap(base, size + page);
  }
  unsigned char* Low() const { return base + page; }
  // From the lowest page the thread touched to the top.
  size_t Used() const {
    std::vector<unsigned char> resident(size / page);
    if (mincore(Low(), size, resident.data()) != 0) return size;
    size_t untouched = 0;
    while (untouched < resident.size() && !(resident[untouched] & 1)) ++untouched;
    return size - untouched * page;
  }

  const size_t page;
  const size_t size;
  unsigned char* base = nullptr;
};

}  // namespace

StackUse RunOnStack(size_t stackBytes, const std::function<void()>& work) {
  StackBlock stack(stackBytes);
  if (!stack.base) return {};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstack(&attributes, stack.Low(), stack.size);
  pthread_t thread;
  bool ran =
      pthread_create(&thread, &attributes, Run, const_cast<std::function<void()>*>(&work)) == 0;
  pthread_attr_destroy(&attributes);
  if (ran) ran = pthread_join(thread, nullptr) == 0;
  return {ran, stack.Used()};
}
