// SPDX-License-Identifier: GPL-2.0-or-later
// The runs the pixplace sweeps repeat: one command on a fresh host and
// record over an exactly-sized copy of a file, then the release a host makes,
// with what each left behind.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "eps_fixtures.h"
#include "host/host.h"

struct PixScenario {
  std::string name;
  Bytes file;
  uint32_t command;
  uint32_t flags;
  RECT frame;
};

// Every file kind (each depth and layout, block and path, both preview
// kinds) with every command and flag combination that reads it.
std::vector<PixScenario> PixScenarios();

struct PixRun {
  explicit PixRun(const PixScenario& scenario);
  ~PixRun();

  // Runs the scenario's command; what the filter attached is checked to be
  // readable (never freed while attached).
  int Command();
  // CmdRelease, after which the record holds nothing of the filter's.
  void Release();
  // Files of the host's temporary folder.
  std::vector<std::string> LeftFiles() const;
  // Flags of the attached extra data, or 0 when none is attached.
  uint32_t ExtraFlags() const;

  const PixScenario& scenario;
  std::unique_ptr<Host> host;
  std::unique_ptr<ExactBytes> file;
  std::unique_ptr<FilterRecord> record;
  int result = -1;
};
