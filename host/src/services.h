// SPDX-License-Identifier: GPL-2.0-or-later
// The stdcall functions the host hands to filters: the two callbacks of the
// record and the entries of the HostServices table.
#pragma once

#include "filter_api/host_services.h"

int WINAPI PutRowsCallback(void* data, int32_t firstRow, int32_t zero, int32_t rowCount,
                           int32_t width, int32_t bytesPerRow, int32_t percent, uint32_t userData);
void WINAPI ProgressCallback(int32_t percent, uint32_t progressData);

void FillFileServices(HostServices* services);
void FillFilterServices(HostServices* services);
void FillHelpServices(HostServices* services);
