// SPDX-License-Identifier: GPL-2.0-or-later
// Seeds of the EPS target: every file of the fixture catalogue imported
// whole, cropped and scaled, DOS EPS files with real TIFF and WMF previews
// imported as previews, a tall image, and runs where the host refuses a row
// call or a service.
#include <array>

#include "eps_fixtures.h"
#include "fuzz_replay.h"
#include "pixplace_plan.h"
#include "tiff_preview.h"
#include "wmf_preview.h"

namespace {

// Indices of ChooseFrame's table and of the command sequences.
constexpr uint8_t kZero = 0, kOne = 1, kTwo = 2, kThree = 3, kNine = 6, kSixteen = 7;
constexpr uint8_t kInfoThenImport = 0, kImportTwice = 3;
constexpr uint8_t kPreviewBit = 1, kScaleBit = 2;
constexpr uint8_t kCreateTempFileFails = 1, kBeginRefused = 10;

PixplaceHeader Header(uint8_t sequence, uint8_t flagBits, std::array<uint8_t, 4> frame,
                      uint8_t fault = 0) {
  PixplaceHeader header;
  header.sequence = sequence;
  header.flagBits = flagBits;
  for (int i = 0; i < 4; ++i) header.frame[i] = frame[i];
  header.fault = fault;
  return header;
}

Bytes PreviewFile(int32_t depth, bool wmf) {
  int32_t bits = depth == 1 ? 1 : 8;
  EpsImage image = PatternImage(9, 6, bits, depth / bits);
  EpsOptions options;
  options.dosContainer = true;
  if (wmf)
    options.wmfPreview = WriteWmfPreview(image, 72);
  else
    options.tiffPreview = WriteTiffPreview(image, {});
  return WriteEps(image, options);
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
  std::vector<Bytes> seeds;
  const std::array<uint8_t, 4> whole = {kZero, kZero, kZero, kZero};
  const std::array<uint8_t, 4> inner = {kOne, kOne, kThree, kTwo};
  for (const EpsFixture& fixture : EpsCatalogue()) {
    Bytes file = fixture.Write();
    seeds.push_back(EncodePixplaceInput(Header(kInfoThenImport, 0, whole), file));
    seeds.push_back(EncodePixplaceInput(Header(kInfoThenImport, 0, inner), file));
    seeds.push_back(EncodePixplaceInput(Header(kImportTwice, kScaleBit, inner), file));
  }
  const std::array<uint8_t, 4> screen = {kZero, kZero, kSixteen, kNine};
  for (int32_t depth : {1, 8, 24, 32})
    seeds.push_back(EncodePixplaceInput(Header(kInfoThenImport, kPreviewBit, screen),
                                        PreviewFile(depth, false)));
  Bytes wmf = PreviewFile(24, true);
  seeds.push_back(EncodePixplaceInput(Header(kInfoThenImport, kPreviewBit, screen), wmf));
  seeds.push_back(
      EncodePixplaceInput(Header(kInfoThenImport, kPreviewBit, screen, kCreateTempFileFails), wmf));
  seeds.push_back(EncodePixplaceInput(Header(kInfoThenImport, 0, whole, kBeginRefused),
                                      EpsCatalogue().front().Write()));
  // Tall enough for the rounded share of rows to reach 100 before the last.
  seeds.push_back(EncodePixplaceInput(Header(kInfoThenImport, 0, whole),
                                      WriteEps(PatternImage(2, 256, 8, 1), {})));
  return seeds;
}
