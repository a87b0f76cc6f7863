// SPDX-License-Identifier: GPL-2.0-or-later
// What filterhost import writes besides the rows' PNG: the extra data of an
// EPS file as JSON and its clipping path as SVG, or the preview picture.
#pragma once

#include <string>

#include "filter_api/filter_record.h"
#include "host/picture_store.h"
#include "host/row_image.h"
#include "import_command.h"
#include "staged_outputs.h"

// Writes the files the options ask for from the record's extra data, under
// staged names; the SVG refers to the PNG at pngPath and takes the delivered
// image's size. Prints what it wrote; false when a file cannot be written.
bool WriteEpsImportOutputs(const EpsImportOptions& options, const FilterRecord& record,
                           const RowImage& image, const std::string& pngPath,
                           StagedOutputs& outputs);

// For a preview import, the picture the host's own filter imported, which
// the filter handed over as importResult. Writes the picture that importResult names as PNG, at the
// record's resolution, under a staged name for path and says so; false, with the reason on stderr,
// when there is none or the file cannot be written.
bool SavePreviewPicture(const PictureStore& pictures, const FilterRecord& record,
                        StagedOutputs& outputs, const std::string& path);
