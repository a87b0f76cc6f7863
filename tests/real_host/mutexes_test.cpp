// SPDX-License-Identifier: GPL-2.0-or-later
// The filters' POSIX mutexes on Windows: free, a mutex holds nothing but its
// type; held, it answers as the thread library's do; and the C++ library's
// mutexes and condition variables run over it.
#include <errno.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <time.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct MutexKind {
  const char* name;
  pthread_mutex_t initializer;
  int type;
};

const MutexKind kKinds[] = {
    {"normal", PTHREAD_MUTEX_INITIALIZER, PTHREAD_MUTEX_NORMAL},
    {"errorcheck", PTHREAD_ERRORCHECK_MUTEX_INITIALIZER, PTHREAD_MUTEX_ERRORCHECK},
    {"recursive", PTHREAD_RECURSIVE_MUTEX_INITIALIZER, PTHREAD_MUTEX_RECURSIVE},
};

pthread_mutex_t MadeByInit(int type) {
  pthread_mutexattr_t attributes;
  EXPECT_EQ(pthread_mutexattr_init(&attributes), 0);
  EXPECT_EQ(pthread_mutexattr_settype(&attributes, type), 0);
  pthread_mutex_t m;
  EXPECT_EQ(pthread_mutex_init(&m, &attributes), 0);
  EXPECT_EQ(pthread_mutexattr_destroy(&attributes), 0);
  return m;
}

// Whatever was held is given back: the mutex is its initializer again, so a
// mutex dropped without pthread_mutex_destroy leaves nothing behind.
TEST(Mutexes, FreeAgainHoldOnlyTheirType) {
  for (const MutexKind& kind : kKinds) {
    for (pthread_mutex_t m : {kind.initializer, MadeByInit(kind.type)}) {
      EXPECT_EQ(m, kind.initializer) << kind.name;
      ASSERT_EQ(pthread_mutex_lock(&m), 0) << kind.name;
      EXPECT_NE(m, kind.initializer) << kind.name;
      EXPECT_EQ(pthread_mutex_unlock(&m), 0) << kind.name;
      EXPECT_EQ(m, kind.initializer) << kind.name;
      ASSERT_EQ(pthread_mutex_trylock(&m), 0) << kind.name;
      EXPECT_EQ(pthread_mutex_unlock(&m), 0) << kind.name;
      EXPECT_EQ(m, kind.initializer) << kind.name;
      EXPECT_EQ(pthread_mutex_destroy(&m), 0) << kind.name;
    }
  }
}

// A second lock by the holder: counted by a recursive mutex, refused by the
// others (where the thread library's normal mutex would hang).
TEST(Mutexes, LockedAgainByTheHolder) {
  const struct {
    pthread_mutex_t initializer;
    int lockAgain;
    int tryAgain;
  } kCases[] = {
      {PTHREAD_MUTEX_INITIALIZER, EDEADLK, EBUSY},
      {PTHREAD_ERRORCHECK_MUTEX_INITIALIZER, EDEADLK, EBUSY},
      {PTHREAD_RECURSIVE_MUTEX_INITIALIZER, 0, 0},
  };
  for (const auto& c : kCases) {
    pthread_mutex_t m = c.initializer;
    ASSERT_EQ(pthread_mutex_lock(&m), 0);
    EXPECT_EQ(pthread_mutex_lock(&m), c.lockAgain);
    EXPECT_EQ(pthread_mutex_trylock(&m), c.tryAgain);
    const int extra = (c.lockAgain == 0) + (c.tryAgain == 0);
    for (int n = 0; n < extra; ++n) EXPECT_EQ(pthread_mutex_unlock(&m), 0);
    EXPECT_EQ(pthread_mutex_destroy(&m), EBUSY);
    EXPECT_EQ(pthread_mutex_unlock(&m), 0);
    EXPECT_EQ(m, c.initializer);
    EXPECT_EQ(pthread_mutex_unlock(&m), EPERM);
  }
}

TEST(Mutexes, RefuseWhatCannotBeDone) {
  pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
  EXPECT_EQ(pthread_mutex_unlock(&m), EPERM);
  EXPECT_EQ(pthread_mutex_destroy(&m), 0);
  EXPECT_EQ(pthread_mutex_lock(&m), EINVAL);
  EXPECT_EQ(pthread_mutex_trylock(&m), EINVAL);
  EXPECT_EQ(pthread_mutex_destroy(&m), EINVAL);
  m = PTHREAD_MUTEX_INITIALIZER;
  timespec badTime = {0, 1000000000};
  EXPECT_EQ(pthread_mutex_timedlock(&m, &badTime), EINVAL);
  EXPECT_EQ(pthread_mutex_lock(nullptr), EINVAL);

  pthread_mutexattr_t attributes;
  ASSERT_EQ(pthread_mutexattr_init(&attributes), 0);
  EXPECT_EQ(pthread_mutexattr_settype(&attributes, 7), EINVAL);
  EXPECT_EQ(pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED), ENOTSUP);
  EXPECT_EQ(pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT), ENOTSUP);
  int value = -1;
  EXPECT_EQ(pthread_mutexattr_gettype(&attributes, &value), 0);
  EXPECT_EQ(value, PTHREAD_MUTEX_DEFAULT);
  EXPECT_EQ(pthread_mutexattr_setprioceiling(&attributes, 12), 0);
  EXPECT_EQ(pthread_mutexattr_getprioceiling(&attributes, &value), 0);
  EXPECT_EQ(value, 12);
}

// Held by this thread, the mutex is busy for another, which can neither
// unlock it nor wait past its deadline, and takes it once it is free.
TEST(Mutexes, HeldByAnotherThread) {
  pthread_mutex_t m = PTHREAD_RECURSIVE_MUTEX_INITIALIZER;
  ASSERT_EQ(pthread_mutex_lock(&m), 0);
  int tried = -1, unlocked = -1, timed = -1;
  std::thread other([&] {
    tried = pthread_mutex_trylock(&m);
    unlocked = pthread_mutex_unlock(&m);
    timespec deadline;
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_nsec += 50 * 1000000;
    if (deadline.tv_nsec >= 1000000000) {
      deadline.tv_sec += 1;
      deadline.tv_nsec -= 1000000000;
    }
    timed = pthread_mutex_timedlock(&m, &deadline);
  });
  other.join();
  EXPECT_EQ(tried, EBUSY);
  EXPECT_EQ(unlocked, EPERM);
  EXPECT_EQ(timed, ETIMEDOUT);
  EXPECT_EQ(pthread_mutex_unlock(&m), 0);
  int locked = -1;
  std::thread later([&] {
    locked = pthread_mutex_lock(&m);
    if (locked == 0) pthread_mutex_unlock(&m);
  });
  later.join();
  EXPECT_EQ(locked, 0);
}

// std::mutex and std::condition_variable of the C++ library over them: no
// increment is lost between threads, and every item handed over arrives.
TEST(Mutexes, CarryTheLibrarysMutexesAndConditions) {
  constexpr int kThreads = 4, kIncrements = 20000, kItems = 2000;
  std::mutex counterMutex;
  int counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int n = 0; n < kIncrements; ++n) {
        std::lock_guard<std::mutex> lock(counterMutex);
        ++counter;
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(counter, kThreads * kIncrements);

  std::mutex queueMutex;
  std::condition_variable changed;
  int queued = 0, received = 0;
  std::thread consumer([&] {
    std::unique_lock<std::mutex> lock(queueMutex);
    while (received < kItems) {
      changed.wait(lock, [&] { return queued > 0; });
      received += queued;
      queued = 0;
      changed.notify_one();
    }
  });
  for (int n = 0; n < kItems; ++n) {
    std::unique_lock<std::mutex> lock(queueMutex);
    changed.wait(lock, [&] { return queued == 0; });
    queued = 1;
    changed.notify_one();
  }
  consumer.join();
  EXPECT_EQ(received, kItems);
}

}  // namespace
