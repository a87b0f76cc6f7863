/*
 * Ties one input file, its filter and one record together for the life of the session. Open must
 * succeed before Run, as it creates the record that Run and Record use.
 */
#include "filter_session.h"

#include "filter_choice.h"

FilterSession::~FilterSession() {
  // Members are destroyed after this body, so the filter and the record still exist for the
  // release call.
  if (ran_) host_.Call(filter_, CmdRelease, record_.get());
}

bool FilterSession::Open(const CommonOptions& options, std::string* error) {
  if (!ReadInputFile(options.input, &file_, error)) return false;
  if (!LoadFilter(options, error)) return false;
  record_ = host_.NewRecord();
  SetRecordFile(*record_, file_);
  return true;
}

bool FilterSession::LoadFilter(const CommonOptions& options, std::string* error) {
  std::string path = options.filter;
  if (path.empty()) {
    const char* name = FilterFileName(DetectFileKind(file_.path, file_.Contents()));
    if (!name) {
      *error = file_.path + ": neither EPS nor PDF";
      return false;
    }
    std::string folder = ExecutableFolder();
    if (folder.empty()) {
      *error = "cannot find the folder of filterhost";
      return false;
    }
    path = folder + "/" + name;
  }
  if (!filter_.Open(path)) {
    *error = filter_.Error();
    return false;
  }
  return true;
}

int FilterSession::Run(uint32_t command) {
  // Set before the call, so a command that fails is followed by CmdRelease as well.
  ran_ = true;
  return host_.Call(filter_, command, record_.get());
}
