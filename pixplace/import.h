// SPDX-License-Identifier: GPL-2.0-or-later
// The import command: one reader object, chosen by the record's flags,
// prepares the geometry and transfers the rows.
#pragma once

struct FilterRecord;

int ImportImage(FilterRecord* record);
