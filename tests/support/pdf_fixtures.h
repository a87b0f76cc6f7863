// SPDX-License-Identifier: GPL-2.0-or-later
// PDF documents made at test time: by hand (any box, rotation and content
// stream), through cairo (text in real fonts), and through qpdf (rotation,
// passwords, permissions).
#pragma once

#include <string>
#include <vector>

#include "hand_pdf.h"
#include "program_run.h"
#include "temp_folder.h"

struct TextRun {
  std::string family;  // a fontconfig family, e.g. "DejaVu Sans"
  double size;
  double x, y;  // baseline start, points from the top-left corner
  std::string utf8;
};

struct CairoPage {
  double width = 612, height = 792;
  std::vector<TextRun> texts;
  // A red square of side squareSide at (squareX, squareY) from the top-left.
  double squareX = 100, squareY = 100, squareSide = 0;
  // A photograph-like image of photoSide x photoSide pixels, which cairo
  // stores Flate-compressed (or as a JPEG of quality 90 when photoJpeg is
  // set), drawn 300 points wide at (72, 72).
  int photoSide = 0;
  bool photoJpeg = false;
};

void WriteCairoPdf(const std::string& path, const std::vector<CairoPage>& pages);

// qpdf runs. Each fails the current test when qpdf fails.
void QpdfRotate(const std::string& in, const std::string& out, int degrees);
// AES with keys of bits 128 or 256.
void QpdfEncrypt(const std::string& in, const std::string& out, const std::string& userPassword,
                 const std::string& ownerPassword, bool allowPrint, int bits = 256);
