// Why a command failed, where the status code alone does not tell a person:
// a host folder too long for the filter's path buffer, image data that ended
// early, a page too large for the PDF filter's page geometry.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "filter_session.h"

// Prints one line per reason found after command failed.
void PrintFailureNotes(FILE* out, FilterSession& session, uint32_t command);
