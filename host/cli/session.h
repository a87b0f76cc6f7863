// SPDX-License-Identifier: GPL-2.0-or-later
// What every filterhost command does with its file: the filter it needs,
// the session that runs the filter's commands on it, sending a command with
// its result printed and its failure explained, and saving the rows.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <memory>
#include <span>
#include <string>

#include "args.h"
#include "host/host.h"
#include "host/input_file.h"
#include "host/rgb_image.h"
#include "staged_outputs.h"

enum class FileKind { Unknown, Eps, Pdf };

// By content first: "%!" or the DOS EPS signature C5 D0 D3 C6 is EPS, "%PDF"
// is PDF; else by the extension .eps or .pdf, in any letter case.
FileKind DetectFileKind(const std::string& path, std::span<const uint8_t> bytes);
// The file name of the filter the build makes for the kind, or null for an
// unknown kind.
const char* FilterFileName(FileKind kind);

// One file placed through one filter: the host, the file in memory, the
// loaded filter and the record every command runs on. CmdRelease is sent
// when the session ends, after any command has run.
class FilterSession {
 public:
  FilterSession() = default;
  ~FilterSession();
  FilterSession(const FilterSession&) = delete;
  FilterSession& operator=(const FilterSession&) = delete;

  // Reads the input file and loads the filter it needs (or options.filter).
  bool Open(const CommonOptions& options, std::string* error);
  // Sends the command; a command other than CmdRelease fails when the input
  // file changed under it, whatever the filter answered.
  int Run(uint32_t command);
  // Whether the input file became shorter while it was read.
  bool InputChanged() const { return file_.Changed(); }
  const std::string& InputPath() const { return file_.path; }

  // What the input file is, by DetectFileKind.
  FileKind Kind() const;
  Host& GetHost() { return host_; }
  FilterRecord& Record() { return *record_; }
  const std::string& FilterPath() const { return filter_.Path(); }

 private:
  bool LoadFilter(const CommonOptions& options, std::string* error);

  Host host_;
  InputFile file_;
  FilterLibrary filter_;
  std::unique_ptr<FilterRecord> record_;
  bool ran_ = false;
};

// Steps that more than one filterhost command takes on a session: sending a
// command with its result printed, and saving the delivered rows as PNG.
// Sends command and prints its result; true when the filter succeeded.
bool RunAndReport(FilterSession& session, uint32_t command, const char* name);
// Prints the result a command gave, and why it failed; true when it succeeded.
bool ReportResult(FilterSession& session, uint32_t command, const char* name, int result);

// Whether the info answer names a page to place. A PDF filter answers a
// document it could not open without a password with no size at all; then
// this says so on stderr after who, with what to do (hint), and is false.
bool AnsweredAnImage(FilterSession& session, const char* who, const char* hint);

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

// Why a command failed, where the status code alone does not tell a person:
// an input file that changed while it was read, a host folder too long for
// the filter's path buffer, image data that ended early, a page too large
// for the PDF filter's page geometry, an image or a preview beyond the
// filter's limits.
// Prints one line per reason found after command failed.
void PrintFailureNotes(FILE* out, FilterSession& session, uint32_t command);
