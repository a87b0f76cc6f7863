// SPDX-License-Identifier: GPL-2.0-or-later
// Mapped inputs that another process shortens: a read of a page past the
// file's new end raises SIGBUS. The handler puts zero pages in place of the
// rest of the mapping and notes it, so that the read goes on and the host
// fails the command when it returns, with nothing left behind; a SIGBUS
// anywhere else goes on to the handler that was there before, or ends the
// process as it would have.
#include <signal.h>
#include <stdint.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

#include "mapping_guard.h"

namespace {

constexpr int kGuardedMappings = 64;

// A mapping of [start, end); start 0 marks a free slot. Set and cleared on
// the host's threads, read by the handler.
struct Guarded {
  std::atomic<uintptr_t> start{0};
  std::atomic<uintptr_t> end{0};
  std::atomic<bool> lost{false};
};

Guarded g_guarded[kGuardedMappings];
std::mutex g_guarding;
struct sigaction g_previous;
uintptr_t g_pageSize = 0;

// A fault is never ignored; a SIGBUS that was sent is, if it was before.
void PassOn(int signal, siginfo_t* info, void* context) {
  if (g_previous.sa_flags & SA_SIGINFO) {
    g_previous.sa_sigaction(signal, info, context);
  } else if (g_previous.sa_handler == SIG_IGN && info->si_code <= 0) {
    return;
  } else if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
    g_previous.sa_handler(signal);
  } else {
    // Ends the process once the handler returns, as the fault or the
    // sender would have.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
  }
}

// mmap is a plain system call on Linux, which a handler may make.
bool ZeroFrom(Guarded& guarded, uintptr_t address) {
  uintptr_t page = address & ~(g_pageSize - 1), end = guarded.end.load();
  void* zeros = mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
  if (zeros == MAP_FAILED) return false;
  guarded.lost.store(true);
  return true;
}

void OnBusError(int signal, siginfo_t* info, void* context) {
  uintptr_t address = reinterpret_cast<uintptr_t>(info->si_addr);
  if (info->si_code > 0) {
    for (Guarded& guarded : g_guarded) {
      uintptr_t start = guarded.start.load();
      if (start == 0 || address < start || address >= guarded.end.load()) continue;
      if (ZeroFrom(guarded, address)) return;
      break;
    }
  }
  PassOn(signal, info, context);
}

void InstallHandler() {
  g_pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
  struct sigaction action = {};
  action.sa_sigaction = OnBusError;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, &g_previous);
}

Guarded* Find(const FileMapping& mapping) {
  if (!mapping.address) return nullptr;
  for (Guarded& guarded : g_guarded)
    if (guarded.start.load() == reinterpret_cast<uintptr_t>(mapping.address)) return &guarded;
  return nullptr;
}

}  // namespace

bool GuardMapping(const FileMapping& mapping) {
  std::lock_guard<std::mutex> lock(g_guarding);
  static bool installed = false;
  if (!installed) InstallHandler();
  installed = true;
  for (Guarded& guarded : g_guarded) {
    if (guarded.start.load() != 0) continue;
    guarded.lost.store(false);
    guarded.end.store(reinterpret_cast<uintptr_t>(mapping.address) + mapping.size);
    guarded.start.store(reinterpret_cast<uintptr_t>(mapping.address));
    return true;
  }
  return false;
}

void UnguardMapping(const FileMapping& mapping) {
  std::lock_guard<std::mutex> lock(g_guarding);
  if (Guarded* guarded = Find(mapping)) guarded->start.store(0);
}

bool MappingLostBytes(const FileMapping& mapping) {
  std::lock_guard<std::mutex> lock(g_guarding);
  Guarded* guarded = Find(mapping);
  return guarded && guarded->lost.load();
}
