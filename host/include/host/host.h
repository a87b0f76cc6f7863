// SPDX-License-Identifier: GPL-2.0-or-later
// The substitute host: builds records, serves the callbacks and every
// HostServices entry, and keeps what tests and the command line look at
// afterwards (rows, service log, temporary and output files).
//
// The services are plain stdcall functions without a context argument, so
// they reach the host through a current-host pointer: one Host at a time per
// thread. Constructing a second one while another lives on the same thread
// throws std::logic_error.
#pragma once

#include <stdint.h>

#include <map>
#include <memory>
#include <string>

#include "filter_api/host_services.h"
#include "host/callback_recorder.h"
#include "host/failure_plan.h"
#include "host/filter_library.h"
#include "host/host_api.h"
#include "host/host_filter.h"
#include "host/picture_store.h"
#include "host/service_log.h"
#include "host/temp_files.h"

struct HOST_API HostOptions {
  std::string tempFileExtension = ".tmp";
  std::string helpPath = "filterhost.hlp";  // the text GetHelpPath answers
};

// Values NewRecord puts into the opaque fields; the callbacks check them.
constexpr uint32_t kHostUserData = 0x55530001;
constexpr uint32_t kHostProgressData = 0x55530002;
constexpr uint32_t kHostContext = 0x55530003;

class HOST_API Host {
 public:
  explicit Host(HostOptions options = {});
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The host the services of this thread serve, or null.
  static Host* Current();

  // A record of 688 zero bytes with recordSize, services, both callbacks,
  // userData, progressData and hostContext filled in.
  std::unique_ptr<FilterRecord> NewRecord();
  // Runs one command; callbacks during it are checked against this record.
  int Call(const FilterLibrary& filter, uint32_t command, FilterRecord* record);
  // The same for a filter linked into the program.
  int Call(FilterEntryProc entry, uint32_t command, FilterRecord* record);

  // The host's WMF (HostFilterWmf) and TIFF (HostFilterTiff) filters are
  // registered from the start; registering another filter under an id
  // replaces the one there.
  void RegisterFilter(int32_t filterId, std::unique_ptr<HostFilter> filter);
  HostFilter* FindFilter(int32_t filterId) const;

  const HostServices* Services() const { return &services_; }
  const HostOptions& Options() const { return options_; }
  FailurePlan& Failures() { return failures_; }
  ServiceLog& Log() { return log_; }
  const ServiceLog& Log() const { return log_; }
  TempFileStore& TempFiles() { return tempFiles_; }
  const TempFileStore& TempFiles() const { return tempFiles_; }
  // What the host's own filters imported, by importResult.
  PictureStore& Pictures() { return pictures_; }
  const PictureStore& Pictures() const { return pictures_; }
  CallbackRecorder& Callbacks() { return callbacks_; }
  const CallbackRecorder& Callbacks() const { return callbacks_; }

 private:
  HostOptions options_;
  HostServices services_{};
  FailurePlan failures_;
  ServiceLog log_;
  TempFileStore tempFiles_;
  CallbackRecorder callbacks_;
  PictureStore pictures_;
  std::map<int32_t, std::unique_ptr<HostFilter>> filters_;
};
