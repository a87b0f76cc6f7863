/*
 * Parses the EPS options of an import, checks them together and turns them into request flags.
 * TakeEpsImportArg handles one option per call; CheckEpsImportOptions has to wait until all
 * arguments are read, because --frame may follow --scale-to-frame. EpsImportFlags covers only
 * scaling and preview, so the frame and the output paths must be taken from the options
 * themselves.
 */
#include "eps_import_options.h"

#include <ctype.h>
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

// One number of the frame, which must fit the record's 32 bits; *at moves
// behind it.
static bool ParseFrameValue(const char** at, LONG* value) {
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an ERANGE left from earlier would
  // reject a good number.
  errno = 0;
  long long number = strtoll(*at, &end, 10);
  if (end == *at || errno == ERANGE || number < INT32_MIN || number > INT32_MAX) return false;
  *value = static_cast<LONG>(number);
  *at = end;
  return true;
}

static bool ParseFrame(const std::string& text, RECT* frame) {
  LONG* values[] = {&frame->left, &frame->top, &frame->right, &frame->bottom};
  const char* at = text.c_str();
  for (int i = 0; i < 4; ++i) {
    if (i > 0 && *at++ != ',') return false;
    // strtoll would skip spaces and accept a plus sign; this test rejects both, so "0, 0,10,10"
    // fails at its second number.
    if (!isdigit(static_cast<unsigned char>(*at)) && *at != '-') return false;
    if (!ParseFrameValue(&at, values[i])) return false;
  }
  // Anything behind the fourth number, such as a fifth value, makes the parse fail.
  return *at == '\0';
}

ArgResult TakeEpsImportArg(int argc, char** argv, int* i, EpsImportOptions* options,
                           std::string* error) {
  const char* arg = argv[*i];
  std::string value;
  if (strcmp(arg, "--frame") == 0) {
    if (!TakeValue(argc, argv, i, &value, error)) return ArgResult::Error;
    if (!ParseFrame(value, &options->frame)) {
      *error =
          "--frame wants four numbers L,T,R,B from -2147483648 to 2147483647, not '" + value + "'";
      return ArgResult::Error;
    }
    // Set only after a full parse: on failure the frame may already hold the first numbers.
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
  if (options.scaleToFrame && !options.hasFrame) {
    *error = "--scale-to-frame scales to the --frame rectangle: give --frame too";
    return false;
  }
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
