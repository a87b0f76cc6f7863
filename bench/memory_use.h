// SPDX-License-Identifier: GPL-2.0-or-later
// Resident memory of this process, as the kernel counts it.
#pragma once

#include <stddef.h>

size_t ResidentBytes();
// The most that was resident since the process started or since the last
// ResetPeakResident.
size_t PeakResidentBytes();
// Starts the peak again from what is resident now; false where the kernel
// does not allow it.
bool ResetPeakResident();
