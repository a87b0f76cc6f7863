#include <pthread.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include "small_stack.h"

namespace {

constexpr unsigned char kUntouched = 0xA5;

void* Run(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

// The stack is this process's own block, filled with a pattern, so that the
// part the thread wrote shows; a page below it that cannot be touched stops
// a thread that runs off its end.
struct StackBlock {
  explicit StackBlock(size_t bytes)
      : page(size_t(sysconf(_SC_PAGESIZE))), size((bytes + page - 1) / page * page) {
    void* block =
        mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return;
    base = static_cast<unsigned char*>(block);
    mprotect(base, page, PROT_NONE);
    memset(Low(), kUntouched, size);
  }
  ~StackBlock() {
    if (base) munmap(base, size + page);
  }
  unsigned char* Low() const { return base + page; }
  size_t Used() const {
    size_t untouched = 0;
    while (untouched < size && Low()[untouched] == kUntouched) ++untouched;
    return size - untouched;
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
