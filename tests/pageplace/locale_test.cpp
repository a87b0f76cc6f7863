// SPDX-License-Identifier: GPL-2.0-or-later
// A host that sets a C locale of its user's, whose decimal separator is a
// comma, gets the same placement as under "C": the library shares the C
// library with the host, and PostScript readers take no comma in a number.
#include <sstream>

#include "comma_locale.h"
#include "placement_fixture.h"

namespace {

using LocalePlacement = Placement;

// An A4 page of fractional sizes with what the print writes numbers for:
// fills and a dashed stroke at fractional places, transparency, a gradient,
// text with spacing, an inline image, and a font whose name starts with a
// letter of the host's code page in the place of a subset tag.
void WriteA4Page(const std::string& path) {
  HandPage page;
  page.mediaBox = {0, 0, 595.276, 841.89};
  page.resources =
      "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"
      " /F2 << /Type /Font /Subtype /Type1 /BaseFont /#C4BCDEF+Odd >> >>"
      " /ExtGState << /GS1 << /ca 0.5 >> >>"
      " /Shading << /Sh1 << /ShadingType 2 /ColorSpace /DeviceRGB /Coords [100.5 0 300.75 0]"
      " /Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1.5 >> >> >> >>";
  page.content =
      "0.25 0.5 0.75 rg 10.5 20.25 300.125 400.375 re f\n"
      "q /GS1 gs 0 0.6 0.3 rg 50.5 60.5 200.25 100.75 re f Q\n"
      "q 100.5 500.5 200.25 150.75 re W n /Sh1 sh Q\n"
      "0.3 w [3.5 1.25] 0.5 d 1 0 0 RG 20.5 800.25 m 575.75 30.125 l S\n"
      "BT /F1 11.5 Tf 0.35 Tc 72.25 700.125 Td (Comma 1,5 point 2.5) Tj ET\n"
      "BT /F2 9.75 Tf 72.25 680.5 Td (Odd) Tj ET\n"
      "q 120.5 0 0 80.25 300.5 600.75 cm\n"
      "BI /W 2 /H 2 /CS /RGB /BPC 8 /F /AHx ID ff0000 00ff00 0000ff ffffff> EI Q\n";
  WriteHandPdf(path, {page});
}

struct Placed {
  std::string eps;  // without its creation date
  std::vector<std::vector<uint8_t>> rows;
};

std::string WithoutCreationDate(const std::string& eps) {
  std::istringstream lines(eps);
  std::string kept, line;
  while (std::getline(lines, line))
    if (line.rfind("%%CreationDate:", 0) != 0) kept += line + "\n";
  return kept;
}

TEST_F(LocalePlacement, CommaLocalesGiveTheSameEpsAsC) {
  const std::string pdf = scratch_.Path("a4.pdf");
  WriteA4Page(pdf);
  auto place = [&] {
    host_ = nullptr;
    host_ = std::make_unique<Host>();
    auto record = RecordFor(pdf);
    Placed placed;
    EXPECT_EQ(Call(CmdImport, record.get()), 1);
    EXPECT_EQ(record->status, 0);
    const RowImage& image = host_->Callbacks().Image();
    for (int32_t row = image.FirstRow(); !image.Empty() && row <= image.LastRow(); ++row)
      placed.rows.push_back(*image.Row(row));
    const auto& outputs = host_->TempFiles().Outputs();
    EXPECT_EQ(outputs.size(), 1u);
    if (outputs.size() == 1) {
      const std::vector<uint8_t> bytes = host_->TempFiles().OutputBytes(outputs[0]);
      placed.eps = WithoutCreationDate(std::string(bytes.begin(), bytes.end()));
    }
    EXPECT_EQ(Call(CmdRelease, record.get()), 1);
    return placed;
  };

  const Placed inC = place();
  EXPECT_NE(inC.eps.find("\n%%BoundingBox: 0 0 596 842\n%%HiResBoundingBox: 0 0 595.276 841.89\n"),
            std::string::npos)
      << inC.eps.substr(0, 400);
  EXPECT_NE(inC.eps.find("\n%%PlacedPDFFont: #C4BCDEF+Odd Type1 not-embedded\n"),
            std::string::npos);
  EXPECT_EQ(inC.rows.size(), 842u);
  InEachCommaLocale([&](const std::string& name) {
    SCOPED_TRACE(name);
    const Placed inComma = place();
    EXPECT_EQ(inComma.eps, inC.eps);
    EXPECT_TRUE(inComma.rows == inC.rows) << "the preview raster differs";
  });
}

}  // namespace
