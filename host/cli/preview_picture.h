// What filterhost import writes for a preview import: the picture the
// host's own filter imported, which the filter handed over as importResult.
#pragma once

#include <string>

#include "filter_api/filter_record.h"
#include "host/picture_store.h"
#include "staged_outputs.h"

// Writes the picture that importResult names as PNG, at the record's
// resolution, under a staged name for path and says so; false, with the
// reason on stderr, when there is none or the file cannot be written.
bool SavePreviewPicture(const PictureStore& pictures, const FilterRecord& record,
                        StagedOutputs& outputs, const std::string& path);
