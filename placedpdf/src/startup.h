// SPDX-License-Identifier: GPL-2.0-or-later
// Which halves of the library are started.
#pragma once

bool DocumentsStarted();
bool DrawingStarted();
