// SPDX-License-Identifier: GPL-2.0-or-later
#include "pixplace_sweep.h"

#include <gtest/gtest.h>

#include "byte_paths.h"
#include "filter_api/filter_entry.h"
#include "host/preview_filters.h"
#include "preview_fixtures.h"
#include "tiff_preview.h"
#include "wmf_preview.h"

namespace {

constexpr RECT kNoFrame = {0, 0, 0, 0};
// Left, top, right, bottom: 7 wide and 5 high, inside both the 12 by 8 plain pictures and the 20
// by 14 preview ones.
constexpr RECT kCrop = {2, 1, 9, 6};

EpsFixture PlainFile(const char* name, int32_t bits, int32_t components, EpsLayout layout) {
  EpsFixture fixture{name, PatternImage(12, 8, bits, components), {}};
  fixture.options.layout = layout;
  return fixture;
}

std::vector<EpsFixture> PlainFiles() {
  EpsFixture grey = PlainFile("8-bit with block and path", 8, 1, EpsLayout::EndPageSetup);
  grey.options.embeddedBlock = Bytes{1, 2, 3};
  grey.options.clipPath = {{'m', {1, 1}}, {'l', {5, 1}}, {'c', {5, 5, 3, 6, 1, 5}}, {'z', {}}};
  EpsFixture rgb = PlainFile("24-bit, version 7, path", 8, 3, EpsLayout::ImageData);
  rgb.options.creatorVersion = 7;
  rgb.options.clipPath = {{'m', {1, 1}}, {'L', {5, 1}}};
  EpsFixture cmyk = PlainFile("32-bit four planes", 8, 4, EpsLayout::EndPageSetupNote);
  cmyk.options.planar = true;
  return {grey, rgb, cmyk, PlainFile("1-bit", 1, 1, EpsLayout::EndPageSetup)};
}

// The same picture goes into one of the two preview slots of DosEps and the other stays empty, so
// each file carries a single preview kind.
Bytes PreviewFile(bool metafile) {
  EpsImage image = PatternImage(20, 14, 8, 3);
  TiffPreviewOptions tiff;
  tiff.dpi = 300;
  return metafile ? DosEps(image, WriteWmfPreview(image, 96), {})
                  : DosEps(image, {}, WriteTiffPreview(image, tiff));
}

}  // namespace

// Four plain files and two preview files with five scenarios each make 30. A sweep walks every
// one, so a file added to PlainFiles() adds five more.
std::vector<PixScenario> PixScenarios() {
  std::vector<PixScenario> scenarios;
  for (const EpsFixture& fixture : PlainFiles()) {
    Bytes file = fixture.Write();
    scenarios.push_back({fixture.name + ", info", file, CmdGetInfo, 0, kNoFrame});
    scenarios.push_back({fixture.name + ", import", file, CmdImport, 0, kNoFrame});
    scenarios.push_back({fixture.name + ", cropped", file, CmdImport, 0, kCrop});
    scenarios.push_back({fixture.name + ", scaled", file, CmdImport, FlagScaleToFrame, kCrop});
    scenarios.push_back({fixture.name + ", no preview", file, CmdImport, FlagPreview, kNoFrame});
  }
  for (bool metafile : {false, true}) {
    std::string kind = metafile ? "WMF preview" : "TIFF preview";
    Bytes file = PreviewFile(metafile);
    scenarios.push_back({kind + ", info", file, CmdGetInfo, FlagPreview, kNoFrame});
    scenarios.push_back({kind + ", import", file, CmdImport, FlagPreview, kNoFrame});
    scenarios.push_back(
        {kind + ", scaled", file, CmdImport, FlagPreview | FlagScaleToFrame, kCrop});
    scenarios.push_back({kind + ", bit 7", file, CmdImport, FlagPreview | FlagBit7, kNoFrame});
    scenarios.push_back({kind + ", read as PostScript", file, CmdImport, 0, kCrop});
  }
  return scenarios;
}

// The scenario is kept by reference and must outlive the run. The record points into file without
// owning it; record is declared after file and host, so it is destroyed before them.
PixRun::PixRun(const PixScenario& s)
    : scenario(s), host(std::make_unique<Host>()), file(std::make_unique<ExactBytes>(s.file)) {
  record = host->NewRecord();
  record->fileData = file->data();
  record->fileSize = file->size();
  record->flags = s.flags;
  record->frameRect = s.frame;
  host->RegisterFilter(HostFilterWmf, NewWmfFilter(host->Pictures()));
  host->RegisterFilter(HostFilterTiff, NewTiffFilter(host->Pictures()));
}

// Release() resets the record, so this acts only on a run that ended without it, while host and
// file are still alive.
PixRun::~PixRun() {
  if (record) FilterEntry(CmdRelease, record.get());
}

// Sums every byte of an attached block, so that the sanitizer build reports
// one that was freed or is shorter than its size says.
static unsigned Touch(const void* block, size_t size) {
  unsigned sum = 0;
  for (size_t i = 0; i < size; ++i) sum += static_cast<const uint8_t*>(block)[i];
  return sum;
}

int PixRun::Command() {
  result = host->Call(FilterEntry, scenario.command, record.get());
  // A palette entry takes 3 bytes, so a paletteSize of 256 has 768 bytes read.
  if (record->palette && record->paletteSize > 0)
    Touch(record->palette, 3 * size_t(record->paletteSize));
  if (record->extraData) {
    uint32_t size = 0;
    // The block starts with its own total size in 4 bytes, header included, so the sum runs from
    // the block's first byte.
    memcpy(&size, record->extraData, 4);
    Touch(record->extraData, size);
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(host->Callbacks().Errors().empty())
      << scenario.name << ": " << host->Callbacks().Errors().front();
  return result;
}

// The record is gone afterwards: status and ExtraFlags() must be read before this call, while
// result and LeftFiles() stay usable.
void PixRun::Release() {
  EXPECT_EQ(host->Call(FilterEntry, CmdRelease, record.get()), 1) << scenario.name;
  EXPECT_EQ(record->palette, nullptr) << scenario.name;
  EXPECT_EQ(record->extraData, nullptr) << scenario.name;
  record.reset();
}

std::vector<std::string> PixRun::LeftFiles() const {
  return FolderNames(host->TempFiles().Folder());
}

uint32_t PixRun::ExtraFlags() const {
  if (!record->extraData) return 0;
  uint32_t flags = 0;
  // The flags are bytes 8 to 11 of the block; memcpy reads them without relying on its alignment.
  memcpy(&flags, static_cast<const uint8_t*>(record->extraData) + 8, 4);
  return flags;
}
