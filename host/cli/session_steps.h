// Steps that more than one filterhost command takes on a session: sending a
// command with its result printed, and saving the delivered rows as PNG.
#pragma once

#include <stdint.h>

#include <string>

#include "filter_session.h"
#include "host/rgb_image.h"
#include "staged_outputs.h"

// Sends command and prints its result; true when the filter succeeded.
bool RunAndReport(FilterSession& session, uint32_t command, const char* name);

// What an import delivered: the rows and output files on stdout, the
// warnings on stderr.
void PrintImportOutcome(const Host& host);

// The resolution the record states, for the PNG files written from it.
PngDensity DensityOf(const FilterRecord& record);

// Writes the rows the filter delivered as PNG under a staged name for path
// and says so; false, with the reason on stderr after who ("filterhost
// import"), when it cannot.
bool SaveDeliveredPng(const CallbackRecorder& callbacks, PngDensity density, StagedOutputs& outputs,
                      const std::string& path, const char* who);

// Renames the staged files over their final names; false, with the reason
// on stderr after who, when one cannot be.
bool CommitOutputs(StagedOutputs& outputs, const char* who);
