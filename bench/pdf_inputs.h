// SPDX-License-Identifier: GPL-2.0-or-later
// The PDF inputs of the benchmark, drawn with cairo: A4 pages of text and
// vector art, opaque or translucent (which PostScript can only show as an
// image), A4 pages filled by a large photograph-like image (Flate-compressed
// or a JPEG), and documents of twenty and of a thousand pages for the page
// list.
#pragma once

#include <string>

constexpr double kA4Width = 595;   // points
constexpr double kA4Height = 842;  // points
constexpr int kStripPages[] = {20, 1000};
// Its raster takes 593 MiB, its 32-bit drawing surface would take 791 MiB.
constexpr int kLargePageSide = 14400;

bool WriteTextAndArtPdf(const std::string& path, int pages, bool translucent);
// One page of side x side points: the text and vector art of an A4 page
// scaled to fill it.
bool WriteLargeArtPdf(const std::string& path, double side);
// The image has width x height pixels, stored Flate-compressed, or as a
// JPEG of quality 90 when jpeg is set.
bool WritePhotoPdf(const std::string& path, int width, int height, bool jpeg = false);
