#include "eps_import_options.h"

#include <stdio.h>
#include <string.h>

static bool ParseFrame(const std::string& text, RECT* frame) {
  int consumed = 0;
  return sscanf(text.c_str(), "%d,%d,%d,%d%n", &frame->left, &frame->top, &frame->right,
                &frame->bottom, &consumed) == 4 &&
         size_t(consumed) == text.size();
}

ArgResult TakeEpsImportArg(int argc, char** argv, int* i, EpsImportOptions* options,
                           std::string* error) {
  const char* arg = argv[*i];
  std::string value;
  if (strcmp(arg, "--frame") == 0) {
    if (!TakeValue(argc, argv, i, &value, error)) return ArgResult::Error;
    if (!ParseFrame(value, &options->frame)) {
      *error = "--frame wants four numbers L,T,R,B, not '" + value + "'";
      return ArgResult::Error;
    }
    options->hasFrame = true;
    return ArgResult::Taken;
  }
  bool* flag = strcmp(arg, "--scale-to-frame") == 0 ? &options->scaleToFrame
               : strcmp(arg, "--preview") == 0      ? &options->preview
                                                    : nullptr;
  if (flag) {
    *flag = true;
    return ArgResult::Taken;
  }
  std::string* path = strcmp(arg, "--extra") == 0  ? &options->extraPath
                      : strcmp(arg, "--clip") == 0 ? &options->clipPath
                                                   : nullptr;
  if (!path) return ArgResult::NotMine;
  return TakeValue(argc, argv, i, path, error) ? ArgResult::Taken : ArgResult::Error;
}

bool CheckEpsImportOptions(const EpsImportOptions& options, std::string* error) {
  if (options.preview && (!options.extraPath.empty() || !options.clipPath.empty())) {
    *error = "--preview imports no extra data: --extra and --clip do not go with it";
    return false;
  }
  return true;
}

uint32_t EpsImportFlags(const EpsImportOptions& options) {
  uint32_t flags = 0;
  if (options.scaleToFrame) flags |= FlagScaleToFrame;
  if (options.preview) flags |= FlagPreview;
  return flags;
}
