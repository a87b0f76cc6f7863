// SPDX-License-Identifier: GPL-2.0-or-later
// Releases of library handles in code that has no record to report to: the
// dialogs and the page list.
#pragma once

#include "library_frame.h"

// Runs a release call in a frame of its own. A failed release is tried once
// more, so that a passing failure leaves no handle behind, and is otherwise
// dropped: nothing can be done about it here.
template <class Release>
void ReleaseQuietly(Release&& release) {
  int32_t error = 0;
  if (!RunInFrame(release, &error)) RunInFrame(release, &error);
}
