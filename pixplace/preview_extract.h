// SPDX-License-Identifier: GPL-2.0-or-later
// Copies the preview picture of a DOS EPS file into a temporary file of the
// host's, named with the extension the host's filter for it expects.
#pragma once

#include <stddef.h>

class CPEPSStream;
struct HostServices;

// On success the picture's bytes are in the file whose path is in the
// buffer, and the caller deletes the file when done with it. On failure no
// file is left: one the host made is handed back to it.
int ExtractPreview(HostServices* services, const CPEPSStream& stream, char* path, size_t size);
