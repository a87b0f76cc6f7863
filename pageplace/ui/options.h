// SPDX-License-Identifier: GPL-2.0-or-later
// The options command: the import dialog over the document, and the page
// and resolution it leaves for the file's later commands.
#pragma once

#include "filter_api/filter_record.h"
#include "module_state.h"

// Returns 1 when the dialog was accepted and the status is 0, else 0.
int DoOptions(FilterRecord* record, PageSelection* selection);
