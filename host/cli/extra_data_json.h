// The extra data of an EPS import as JSON.
#pragma once

#include <string>

#include "extra_data_view.h"

// view null: the import attached no extra data.
std::string ExtraDataJson(const ExtraDataView* view);
