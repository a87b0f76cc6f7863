// SPDX-License-Identifier: GPL-2.0-or-later
#include "import_outputs.h"

#include <stdio.h>

#include <fstream>

#include "cli_platform.h"
#include "extra_data_files.h"

namespace {

// Writes the files of an import beside the rows' PNG, each under a staged name that the caller
// commits later. Extra data is first read into an ExtraDataView, from which the JSON and the SVG
// are made; a preview picture is looked up in the host's store instead. WriteText stages and
// writes the text files, and ImageHref tells the SVG where its PNG will be. Errors go to stderr
// under the final path, as the user knows no staged one.
bool WriteText(StagedOutputs& outputs, const std::string& path, const std::string& text) {
  std::string error;
  std::string staged = outputs.Stage(path, &error);
  if (staged.empty()) {
    fprintf(stderr, "filterhost import: %s\n", error.c_str());
    return false;
  }
  std::ofstream out(staged, std::ios::binary);
  out << text;
  // Closing flushes the buffer, so a full disk shows in the test below and not after success was
  // reported.
  out.close();
  if (!out) {
    fprintf(stderr, "filterhost import: cannot write %s\n", path.c_str());
    return false;
  }
  printf("wrote %s\n", path.c_str());
  return true;
}

// The PNG as the SVG names it: by its file name when both share a folder,
// else by its absolute path; in UTF-8, the SVG's text.
std::string ImageHref(const std::string& svgPath, const std::string& pngPath) {
  // For /a/b/x.svg and /a/b/x.png both names start at 5 and "/a/b/" matches, which gives "x.png".
  std::string svg = AbsolutePath(svgPath), png = AbsolutePath(pngPath);
  size_t svgName = FileNameStart(svg), pngName = FileNameStart(png);
  bool shared = svg.compare(0, svgName, png, 0, pngName) == 0;
  return PathAsUtf8(shared ? png.substr(pngName) : png);
}

}  // namespace

bool WriteEpsImportOutputs(const EpsImportOptions& options, const FilterRecord& record,
                           const RowImage& image, const std::string& pngPath,
                           StagedOutputs& outputs) {
  ExtraDataView view;
  bool attached = record.extraData != nullptr;
  std::string error;
  // Unreadable extra data fails the import even when neither file was asked for.
  if (attached && !ReadExtraData(static_cast<const uint8_t*>(record.extraData), &view, &error)) {
    fprintf(stderr, "filterhost import: %s\n", error.c_str());
    return false;
  }
  bool written = true;
  if (!options.extraPath.empty())
    written = WriteText(outputs, options.extraPath, ExtraDataJson(attached ? &view : nullptr));
  if (!options.clipPath.empty()) {
    // The path is also empty when no extra data was attached; the SVG is written all the same.
    if (view.path.empty())
      printf("no clipping path: %s shows the image only\n", options.clipPath.c_str());
    int32_t height = image.Empty() ? 0 : int32_t(image.Height());
    // WriteText stands before written, so the SVG is tried even after the JSON failed, and that
    // failure is kept.
    written = WriteText(outputs, options.clipPath,
                        ClipPathSvg(view.path, image.Width(), height,
                                    ImageHref(options.clipPath, pngPath))) &&
              written;
  }
  return written;
}

bool SavePreviewPicture(const PictureStore& pictures, const FilterRecord& record,
                        StagedOutputs& outputs, const std::string& path) {
  const RgbImage* picture = pictures.Find(record.importResult);
  if (!picture) {
    fprintf(stderr, "filterhost import: importResult %u names no picture of the host's\n",
            record.importResult);
    return false;
  }
  std::string error;
  std::string staged = outputs.Stage(path, &error);
  // An empty staged name means Stage failed and has set the error; WritePng must not run then.
  if (staged.empty() ||
      !WritePng(staged, *picture, &error, {record.xResolution, record.yResolution})) {
    fprintf(stderr, "filterhost import: %s\n", outputs.WithFinalNames(error).c_str());
    return false;
  }
  printf("wrote %s: %d x %d, the preview the host's filter imported\n", path.c_str(),
         picture->width, picture->height);
  return true;
}
