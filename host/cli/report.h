// SPDX-License-Identifier: GPL-2.0-or-later
// What filterhost prints about a filter's answers.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <string>

#include "host/host.h"

// "StatusNotRecognized (24854)", "4242 (no name)" or "0".
std::string FormatStatus(int32_t status);
// Dots per kilometre as dots per inch.
double DotsPerInch(int32_t dotsPerKilometre);

void PrintCommandResult(FILE* out, const char* command, int result, const FilterRecord& record);
void PrintInfoAnswer(FILE* out, const FilterRecord& record);
// The resolution the record states for the delivered rows.
void PrintRowResolution(FILE* out, const FilterRecord& record);
void PrintDelivery(FILE* out, const CallbackRecorder& callbacks);
// Protocol breaches and rows missing from the delivered span, as warnings.
void PrintWarnings(FILE* out, const CallbackRecorder& callbacks);
void PrintOutputFiles(FILE* out, const TempFileStore& files);
