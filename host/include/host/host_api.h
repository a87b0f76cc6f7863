// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Marks the classes and functions the host library exports. On Windows the
// library is static, linked into each program that uses it.
#ifdef _WIN32
#define HOST_API
#else
#define HOST_API __attribute__((visibility("default")))
#endif
