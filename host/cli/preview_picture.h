// What filterhost import writes for a preview import: the picture the
// host's own filter imported, which the filter handed over as importResult.
#pragma once

#include <string>

#include "filter_api/filter_record.h"
#include "host/picture_store.h"

// Writes the picture that importResult names as PNG and says so; false,
// with the reason on stderr, when there is none or the file cannot be
// written.
bool SavePreviewPicture(const PictureStore& pictures, const FilterRecord& record,
                        const std::string& path);
