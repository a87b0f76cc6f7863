/*
 * Turns the arguments of filterhost import into ImportOptions and holds the usage text that goes
 * with them. Each argument is offered to the common options, then to the EPS options, then
 * compared with -o; one that nobody takes ends the parse. Rules that involve several options are
 * checked after the loop, so their order on the command line does not matter.
 */
#include "import_options.h"

#include <string.h>

// By the ink formula in this text, C = 55 and K = 0 give red = 200 * 255 / 255 = 200, and K = 255
// gives 0 for any C.
const char kImportUsage[] =
    "usage: filterhost import [--filter LIBRARY] FILE -o OUT.png [--frame L,T,R,B]\n"
    "                         [--scale-to-frame] [--preview]\n"
    "                         [--extra OUT.json] [--clip OUT.svg]\n"
    "\n"
    "Sends CmdGetInfo, CmdImport and CmdRelease for FILE and writes the rows the\n"
    "filter delivered to OUT.png at their depth and resolution, placed by their row\n"
    "numbers (the lowest number at the top; rows never delivered stay white):\n"
    "  1 bit   0 black, 1 white, or palette entries 0 and 1\n"
    "  8 bits  palette index, grey without a palette\n"
    "  24 bits blue, green, red\n"
    "  32 bits four planes cyan, magenta, yellow, black (0 = no ink), converted\n"
    "          as red = (255 - C) * (255 - K) / 255 and likewise for green, blue\n"
    "Prints the info answer, the status and a summary of the rows. The filter is\n"
    "pixplace.so for EPS and pageplace.so for PDF, found next to filterhost,\n"
    "unless --filter names a library. Exits 1 when the filter fails, delivers\n"
    "no rows, or the PNG cannot be written.\n"
    "\n"
    "  -o, --output OUT.png  where to write the image\n"
    "  --frame L,T,R,B       the frameRect of the import (crop), 32-bit numbers\n"
    "  --scale-to-frame      FlagScaleToFrame: the whole image at the size of\n"
    "                        the --frame (nearest neighbour, never enlarged)\n"
    "  --preview             FlagPreview: for EPS the preview picture of a DOS EPS\n"
    "                        file, imported by the host's own WMF or TIFF filter,\n"
    "                        is written to OUT.png instead of rows\n"
    "  --extra OUT.json      the extra data the filter attached: flags, embedded\n"
    "                        block in hex, clipping path points and node types\n"
    "  --clip OUT.svg        the clipping path drawn over the PNG, in the pixel\n"
    "                        coordinates the filter delivers (y not flipped)\n";

// Starts at 1 because argv[0] is not an option. False means that error holds a reason fit to
// print.
bool ParseImportOptions(int argc, char** argv, ImportOptions* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    ArgResult taken = TakeCommonArg(argc, argv, &i, &options->common, error);
    if (taken == ArgResult::Error) return false;
    if (taken == ArgResult::Taken) continue;
    taken = TakeEpsImportArg(argc, argv, &i, &options->eps, error);
    if (taken == ArgResult::Error) return false;
    if (taken == ArgResult::Taken) continue;
    if (strcmp(argv[i], "-o") == 0 || strcmp(argv[i], "--output") == 0) {
      // TakeValue gets the index by address, so the file name is not read again as an argument of
      // its own.
      if (!TakeValue(argc, argv, &i, &options->output, error)) return false;
      continue;
    }
    *error = std::string("unknown option ") + argv[i];
    return false;
  }
  // Asking for help is enough by itself: the input, the EPS rules and the output are then not
  // checked.
  if (options->common.help) return true;
  if (!CheckInput(options->common, error)) return false;
  if (!CheckEpsImportOptions(options->eps, error)) return false;
  if (options->output.empty()) *error = "no output file (-o OUT.png)";
  return !options->output.empty();
}
