// SPDX-License-Identifier: GPL-2.0-or-later
// Opening a protected document with a password typed by a person.
#pragma once

#include "engine_document.h"

// Tries the typed password (UTF-8; null is the empty password) as the
// engine's readers of it do: in Latin-1 first, then as typed. The engine is
// handed at most the bytes the document's security revision uses (127 for
// revisions 5 and 6, 32 before), so a password of any length is safe.
EngineOpen OpenWithPassword(PdfFile* file, const char* typed, int securityRevision);
