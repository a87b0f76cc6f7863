// SPDX-License-Identifier: GPL-2.0-or-later
// The info answer of a DOS EPS file's preview picture, as the host's own
// filter for it gives it: CmdGetInfo with FlagPreview, and the first step of
// a preview import.
#pragma once

struct FilterRecord;

int ReadPreviewInfo(FilterRecord* record);
