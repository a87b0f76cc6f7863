// SPDX-License-Identifier: GPL-2.0-or-later
/* The POSIX mutexes of the filters on Windows, in place of the thread
 * library's. Its mutexes allocate their state when first locked and free it
 * only in pthread_mutex_destroy, which the C++ library's mutexes never call
 * (their destructors do nothing where a static initializer exists): every
 * std::mutex the PDF engine makes and drops leaked 20 bytes. These keep no
 * state while a mutex is free: the mutex holds its type, and only while it is
 * held does it point to a record of the owner and the depth, taken from a
 * fixed table and given back at the last unlock. A waiter spins, then
 * yields, then sleeps: the host calls a filter from one thread, so waits are
 * rare and short, and no kernel object is ever made. */
#include <errno.h>
#include <limits.h>
#include <pthread.h>
#include <stdint.h>
#include <time.h>
#include <windows.h>

/* The values of a free mutex, the thread library's static initializers. */
enum {
  kFreeNormal = -1,
  kFreeErrorCheck = -2,
  kFreeRecursive = -3,
};

typedef struct {
  volatile LONG used;
  DWORD owner;
  unsigned depth;
  intptr_t freeValue; /* what the mutex holds again once released */
} Holding;

/* More mutexes than any thread holds at once, or all threads wait for. */
enum { kHoldings = 4096 };
static Holding holdings[kHoldings];
static volatile LONG nextHolding;

static int IsFree(intptr_t value) { return value >= kFreeRecursive && value <= kFreeNormal; }

static void Pause(unsigned round) {
  if (round < 64)
    YieldProcessor();
  else if (round < 128)
    SwitchToThread();
  else
    Sleep(1);
}

static Holding* TakeHolding(void) {
  for (unsigned round = 0;; ++round) {
    for (unsigned n = 0; n < kHoldings; ++n) {
      Holding* holding = &holdings[(unsigned)InterlockedIncrement(&nextHolding) % kHoldings];
      if (InterlockedCompareExchange(&holding->used, 1, 0) == 0) return holding;
    }
    Pause(round);
  }
}

static void GiveBack(Holding* holding) {
  holding->owner = 0;
  InterlockedExchange(&holding->used, 0);
}

/* Milliseconds since 1970, the clock of the time-outs. */
static int64_t NowMs(void) {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  int64_t ticks = ((int64_t)now.dwHighDateTime << 32) | now.dwLowDateTime;
  return ticks / 10000 - INT64_C(11644473600000);
}

/* TryTake's answer when another thread changed m meanwhile: try again. */
enum { kChanged = -1 };

/* One attempt: 0 when the calling thread holds m now, EBUSY when another
 * thread does, kChanged, or the error of a mutex that cannot be taken. */
static int TryTake(pthread_mutex_t* m) {
  intptr_t value = *(volatile intptr_t*)m;
  DWORD self = GetCurrentThreadId();
  if (IsFree(value)) {
    Holding* holding = TakeHolding();
    holding->owner = self;
    holding->depth = 1;
    holding->freeValue = value;
    if (InterlockedCompareExchangePointer((PVOID*)m, holding, (PVOID)value) == (PVOID)value)
      return 0;
    GiveBack(holding);
    return kChanged;
  }
  if (value == 0) return EINVAL;
  Holding* holding = (Holding*)value;
  /* The owner is this thread only while m still points to the record. */
  if (holding->owner != self || *(volatile intptr_t*)m != value) return EBUSY;
  if (holding->freeValue != kFreeRecursive) return EDEADLK;
  if (holding->depth == UINT_MAX) return EAGAIN;
  ++holding->depth;
  return 0;
}

/* Takes m, waiting until deadline (milliseconds since 1970, or -1 for no
 * end). */
static int Take(pthread_mutex_t* m, int64_t deadline) {
  if (!m) return EINVAL;
  for (unsigned round = 0;; ++round) {
    int result = TryTake(m);
    if (result == kChanged) continue;
    if (result != EBUSY) return result;
    if (deadline >= 0 && NowMs() >= deadline) return ETIMEDOUT;
    Pause(round);
  }
}

int pthread_mutex_lock(pthread_mutex_t* m) { return Take(m, -1); }

int pthread_mutex_timedlock(pthread_mutex_t* m, const struct timespec* ts) {
  if (!ts || ts->tv_nsec < 0 || ts->tv_nsec >= 1000000000) return EINVAL;
  return Take(m, (int64_t)ts->tv_sec * 1000 + ts->tv_nsec / 1000000);
}

int pthread_mutex_trylock(pthread_mutex_t* m) {
  if (!m) return EINVAL;
  int result;
  while ((result = TryTake(m)) == kChanged) {
  }
  return result == EDEADLK ? EBUSY : result;
}

int pthread_mutex_unlock(pthread_mutex_t* m) {
  if (!m) return EINVAL;
  intptr_t value = *(volatile intptr_t*)m;
  if (value == 0 || IsFree(value)) return EPERM;
  Holding* holding = (Holding*)value;
  if (holding->owner != GetCurrentThreadId()) return EPERM;
  if (--holding->depth > 0) return 0;
  InterlockedExchangePointer((PVOID*)m, (PVOID)holding->freeValue);
  GiveBack(holding);
  return 0;
}

/* pthread_mutexattr_t: the type in bits 0-1, process sharing in bit 2, the
 * protocol in bits 3-5, the priority ceiling from bit 8. */
enum {
  kTypeMask = 3,
  kSharedBit = 4,
  kProtocolShift = 3,
  kProtocolMask = 7 << kProtocolShift,
  kCeilingShift = 8,
};

int pthread_mutex_init(pthread_mutex_t* m, const pthread_mutexattr_t* a) {
  if (!m) return EINVAL;
  switch (a ? (int)(*a & kTypeMask) : PTHREAD_MUTEX_NORMAL) {
    case PTHREAD_MUTEX_ERRORCHECK:
      *m = kFreeErrorCheck;
      return 0;
    case PTHREAD_MUTEX_RECURSIVE:
      *m = kFreeRecursive;
      return 0;
    default:
      *m = kFreeNormal;
      return 0;
  }
}

int pthread_mutex_destroy(pthread_mutex_t* m) {
  if (!m) return EINVAL;
  intptr_t value = *(volatile intptr_t*)m;
  if (value == 0) return EINVAL;
  if (!IsFree(value)) return EBUSY;
  *m = 0;
  return 0;
}

int pthread_mutexattr_init(pthread_mutexattr_t* a) {
  if (!a) return EINVAL;
  *a = PTHREAD_MUTEX_DEFAULT;
  return 0;
}

int pthread_mutexattr_destroy(pthread_mutexattr_t* a) { return a ? 0 : EINVAL; }

int pthread_mutexattr_gettype(const pthread_mutexattr_t* a, int* type) {
  if (!a || !type) return EINVAL;
  *type = (int)(*a & kTypeMask);
  return 0;
}

int pthread_mutexattr_settype(pthread_mutexattr_t* a, int type) {
  if (!a || type < PTHREAD_MUTEX_NORMAL || type > PTHREAD_MUTEX_RECURSIVE) return EINVAL;
  *a = (*a & ~(unsigned)kTypeMask) | (unsigned)type;
  return 0;
}

int pthread_mutexattr_getpshared(const pthread_mutexattr_t* a, int* shared) {
  if (!a || !shared) return EINVAL;
  *shared = (*a & kSharedBit) ? PTHREAD_PROCESS_SHARED : PTHREAD_PROCESS_PRIVATE;
  return 0;
}

/* Process-shared mutexes are not offered: these live in one process. */
int pthread_mutexattr_setpshared(pthread_mutexattr_t* a, int shared) {
  if (!a || (shared != PTHREAD_PROCESS_PRIVATE && shared != PTHREAD_PROCESS_SHARED)) return EINVAL;
  if (shared == PTHREAD_PROCESS_SHARED) return ENOTSUP;
  *a &= ~(unsigned)kSharedBit;
  return 0;
}

int pthread_mutexattr_getprotocol(const pthread_mutexattr_t* a, int* protocol) {
  if (!a || !protocol) return EINVAL;
  *protocol = (int)(*a & kProtocolMask);
  return 0;
}

/* Priorities play no part: only PTHREAD_PRIO_NONE is offered. */
int pthread_mutexattr_setprotocol(pthread_mutexattr_t* a, int protocol) {
  if (!a || (protocol != PTHREAD_PRIO_NONE && protocol != PTHREAD_PRIO_INHERIT &&
             protocol != PTHREAD_PRIO_PROTECT))
    return EINVAL;
  if (protocol != PTHREAD_PRIO_NONE) return ENOTSUP;
  *a &= ~(unsigned)kProtocolMask;
  return 0;
}

int pthread_mutexattr_getprioceiling(const pthread_mutexattr_t* a, int* ceiling) {
  if (!a || !ceiling) return EINVAL;
  *ceiling = (int)(*a >> kCeilingShift);
  return 0;
}

int pthread_mutexattr_setprioceiling(pthread_mutexattr_t* a, int ceiling) {
  if (!a || ceiling < 0 || ceiling > 0xFFFF) return EINVAL;
  *a = (*a & ((1u << kCeilingShift) - 1)) | ((unsigned)ceiling << kCeilingShift);
  return 0;
}
