// SPDX-License-Identifier: GPL-2.0-or-later
#include "module_values.h"

// Gives the module-wide values their storage, zero when the library loads.
int32_t g_version7 = 0;
int32_t g_planarImage = 0;
int32_t g_originX = 0;
int32_t g_originY = 0;
int32_t g_widthPoints = 0;
int32_t g_heightPoints = 0;
