// SPDX-License-Identifier: GPL-2.0-or-later
// Source images for mkeps: PNG, binary PPM and PGM files, and the depth
// conversions the writer's images need.
#pragma once

#include <string>

#include "eps_writer.h"

// Reads the file as 8-bit RGB (3 components) or grey (1 component).
bool ReadImageFile(const std::string& path, EpsImage* image, std::string* error);

// Converts an 8-bit grey or RGB image to 1 bit (threshold at half), 8 bits
// grey, 24 bits RGB or 32 bits CMYK with the black taken out.
EpsImage ConvertToDepth(const EpsImage& source, int32_t depth);
