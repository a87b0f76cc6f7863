// filterhost place FILE.pdf -o DIR [--no-dialog]: places a PDF page as a host
// does: CmdOptions, CmdGetInfo, CmdImport, then CmdRelease. Writes the
// preview raster as DIR/preview.png and the filter's output as DIR/page.eps.
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <fstream>

#include "command.h"
#include "filter_session.h"
#include "host/rgb_image.h"
#include "report.h"

namespace {

const char kPlaceUsage[] =
    "usage: filterhost place FILE.pdf -o DIR [--no-dialog] [--filter LIBRARY]\n"
    "  -o DIR        folder for preview.png and page.eps (made if missing)\n"
    "  --no-dialog   send CmdOptions with FlagNoDialog: the remembered page and\n"
    "                resolution (page 1 at 72 dpi for a new file)\n";

struct PlaceOptions {
  CommonOptions common;
  std::string folder;
  bool noDialog = false;
};

bool ParsePlaceOptions(int argc, char** argv, PlaceOptions* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    switch (TakeCommonArg(argc, argv, &i, &options->common, error)) {
      case ArgResult::Taken: continue;
      case ArgResult::Error: return false;
      case ArgResult::NotMine: break;
    }
    if (strcmp(argv[i], "-o") == 0) {
      if (!TakeValue(argc, argv, &i, &options->folder, error)) return false;
    } else if (strcmp(argv[i], "--no-dialog") == 0) {
      options->noDialog = true;
    } else {
      *error = std::string("unknown option ") + argv[i];
      return false;
    }
  }
  if (options->common.help) return true;
  if (!CheckInput(options->common, error)) return false;
  if (options->folder.empty()) *error = "no output folder (-o DIR)";
  return !options->folder.empty();
}

bool RunCommand(FilterSession& session, uint32_t command, const char* name) {
  int result = session.Run(command);
  PrintCommandResult(stdout, name, result, session.Record());
  return result != 0;
}

bool ChooseOptions(FilterSession& session, bool noDialog) {
  FilterRecord& record = session.Record();
  if (noDialog) record.flags |= FlagNoDialog;
  bool chosen = RunCommand(session, CmdOptions, "CmdOptions");
  record.flags &= ~static_cast<uint32_t>(FlagNoDialog);
  return chosen;
}

bool SavePreview(const CallbackRecorder& callbacks, const std::string& path) {
  RgbImage rgb;
  std::string error;
  if (!ToRgb(callbacks.Image(), &rgb, &error) || !WritePng(path, rgb, &error)) {
    fprintf(stderr, "filterhost place: %s\n", error.c_str());
    return false;
  }
  printf("wrote %s: %d x %d\n", path.c_str(), rgb.width, rgb.height);
  return true;
}

bool SaveEps(const TempFileStore& files, const std::string& path) {
  if (files.Outputs().empty()) {
    fprintf(stderr, "filterhost place: the filter handed over no output file\n");
    return false;
  }
  std::vector<uint8_t> bytes = files.OutputBytes(files.Outputs().front());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    fprintf(stderr, "filterhost place: cannot write %s\n", path.c_str());
    return false;
  }
  printf("wrote %s: %zu bytes\n", path.c_str(), bytes.size());
  return true;
}

void PrintServices(const ServiceLog& log) {
  for (const ServiceCall& call : log.Calls()) printf("service: %s\n", call.ToString().c_str());
}

bool Place(FilterSession& session, const PlaceOptions& options) {
  if (!ChooseOptions(session, options.noDialog)) return false;
  if (!RunCommand(session, CmdGetInfo, "CmdGetInfo")) return false;
  PrintInfoAnswer(stdout, session.Record());
  bool imported = RunCommand(session, CmdImport, "CmdImport");
  const Host& host = session.GetHost();
  PrintDelivery(stdout, host.Callbacks());
  PrintWarnings(stderr, host.Callbacks());
  PrintOutputFiles(stdout, host.TempFiles());
  if (!imported) return false;
  return SavePreview(host.Callbacks(), options.folder + "/preview.png") &&
         SaveEps(host.TempFiles(), options.folder + "/page.eps");
}

int RunPlace(int argc, char** argv) {
  PlaceOptions options;
  std::string error;
  if (!ParsePlaceOptions(argc, argv, &options, &error)) {
    fprintf(stderr, "filterhost place: %s\n%s", error.c_str(), kPlaceUsage);
    return kExitUsage;
  }
  if (options.common.help) {
    fputs(kPlaceUsage, stdout);
    return kExitOk;
  }
  std::error_code made;
  std::filesystem::create_directories(options.folder, made);
  if (made) {
    fprintf(stderr, "filterhost place: cannot make %s: %s\n", options.folder.c_str(),
            made.message().c_str());
    return kExitFailed;
  }
  FilterSession session;
  if (!session.Open(options.common, &error)) {
    fprintf(stderr, "filterhost place: %s\n", error.c_str());
    return kExitFailed;
  }
  printf("filter: %s\n", session.FilterPath().c_str());
  bool placed = Place(session, options);
  RunCommand(session, CmdRelease, "CmdRelease");
  PrintServices(session.GetHost().Log());
  return placed ? kExitOk : kExitFailed;
}

}  // namespace

const CliCommand kPlaceCommand = {"place", "place a PDF page: preview PNG and EPS output",
                                  RunPlace};
