// SPDX-License-Identifier: GPL-2.0-or-later
// What the interface promises about each command of the EPS filter, held
// against what the command did. A broken promise aborts the run.
#pragma once

#include "command_run.h"
#include "host/picture_store.h"

// pictures: where the host's own filters keep what a preview import made.
void CheckPixplaceCommand(const CommandRun& run, const PictureStore& pictures);
