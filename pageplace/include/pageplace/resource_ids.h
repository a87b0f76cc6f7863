// SPDX-License-Identifier: GPL-2.0-or-later
// What pageplace shows a host: the ids of its resources and of the controls
// in its dialogs, and the preview resolutions its import dialog offers. Its
// resource script, its code, and every program that drives its dialogs read
// them here. The resource compiler reads this file too, so it sees plain
// numbers only.
#pragma once

// Dialog templates.
#define IDD_IMPORT_PDF 14125
#define IDD_PASSWORD 14126

// Strings.
#define IDS_SELECTED_PAGE 14125
#define IDS_PAGE_TIP 14126
#define IDS_WRONG_PASSWORD 14127
#define IDS_NO_PERMISSION 14128

// Controls of the import dialog.
#define IDC_PAGE_LIST 1001
#define IDC_RESOLUTION 1002
#define IDC_STATUS_LINE 1003

// Control of the password dialog.
#define IDC_PASSWORD 1005

// Help context ids the host receives with a help request.
#define HELPID_PAGE_LIST 0xB70A03E9
#define HELPID_RESOLUTION 0xB70A03EA

// The filter descriptor: custom type IEFLT, id 1.
#define IDR_FILTER_DESCRIPTOR 1

// The preview resolutions in dots per inch, in the order of the import
// dialog's resolution list: a selection's resolution index counts into it.
#define PREVIEW_DPI_COUNT 4
#ifndef RC_INVOKED
#include <stdint.h>
inline constexpr int32_t previewDpi[PREVIEW_DPI_COUNT] = {72, 96, 120, 300};
#endif
