// What filterhost import writes besides the PNG for an EPS file: the extra
// data as JSON and the clipping path as SVG.
#pragma once

#include <string>

#include "eps_import_options.h"
#include "filter_api/filter_record.h"
#include "host/row_image.h"
#include "staged_outputs.h"

// Writes the files the options ask for from the record's extra data, under
// staged names; the SVG refers to the PNG at pngPath and takes the delivered
// image's size. Prints what it wrote; false when a file cannot be written.
bool WriteEpsImportOutputs(const EpsImportOptions& options, const FilterRecord& record,
                           const RowImage& image, const std::string& pngPath,
                           StagedOutputs& outputs);
