// SPDX-License-Identifier: GPL-2.0-or-later
// The guard over the host's mapped inputs on Linux (mapping_guard.cpp).
#pragma once

#include "host_platform.h"

// Watches a new mapping; false when too many are watched already.
bool GuardMapping(const FileMapping& mapping);
// Stops watching a mapping, before it is unmapped.
void UnguardMapping(const FileMapping& mapping);
