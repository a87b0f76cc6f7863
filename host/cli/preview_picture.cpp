/*
 * Looks up the picture that a filter's record names among the host's own and saves it as a PNG,
 * leaving the staged file for the owner of outputs to commit.
 */
#include "preview_picture.h"

#include <stdio.h>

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
  // A failed Stage skips WritePng, so error still holds Stage's reason.
  if (staged.empty() ||
      !WritePng(staged, *picture, &error, {record.xResolution, record.yResolution})) {
    fprintf(stderr, "filterhost import: %s\n", outputs.WithFinalNames(error).c_str());
    return false;
  }
  printf("wrote %s: %d x %d, the preview the host's filter imported\n", path.c_str(),
         picture->width, picture->height);
  return true;
}
