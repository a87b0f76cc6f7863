// SPDX-License-Identifier: GPL-2.0-or-later
// Resource ids of the conformance program, shared by its script and code.
#pragma once

#define IDD_EXTENDED 200
#define IDD_PLAIN 201

#define IDC_LIST 1001
#define IDC_COMBO 1002
#define IDC_STATUS 1003
#define IDC_LABEL 1004
#define IDC_EDIT 1005

#define IDS_FIRST 1
#define IDS_LAST_OF_BLOCK 15
#define IDS_FIRST_OF_BLOCK 16
#define IDS_PAGE 14126
#define IDS_SELECTED 14125
#define IDS_EMPTY 21
#define IDS_ACCENT 20
#define IDS_HIGHEST 65535

#define IDR_NUMBERED 7
#define IDR_DESCRIPTOR 1
