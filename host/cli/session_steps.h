// Steps that more than one filterhost command takes on a session: sending a
// command with its result printed, and saving the delivered rows as PNG.
#pragma once

#include <stdint.h>

#include <string>

#include "filter_session.h"

// Sends command and prints its result; true when the filter succeeded.
bool RunAndReport(FilterSession& session, uint32_t command, const char* name);

// What an import delivered: the rows and output files on stdout, the
// warnings on stderr.
void PrintImportOutcome(const Host& host);

// Writes the rows the filter delivered as PNG and says so; false, with the
// reason on stderr after who ("filterhost import"), when it cannot.
bool SaveDeliveredPng(const CallbackRecorder& callbacks, const std::string& path,
                      const char* who);
