// SPDX-License-Identifier: GPL-2.0-or-later
// Runs work on a thread of its own with a stack as small as a host's threads
// may have (Microsoft's linker gives them 1 MB), and tells how much of that
// stack the work used. Work that runs off the stack ends the process, as it
// would end the host's. Each platform has its form of this in a file of its
// own.
#pragma once

#include <stddef.h>

#include <functional>

constexpr size_t kHostStackBytes = size_t{1} << 20;

struct StackUse {
  bool ran = false;      // the thread was made and ran the work to its end
  size_t peakBytes = 0;  // the most of its stack the thread used
};

StackUse RunOnStack(size_t stackBytes, const std::function<void()>& work);
