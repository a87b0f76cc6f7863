// SPDX-License-Identifier: GPL-2.0-or-later
// The preview import of pixplace, run in this process against the
// substitute host and its own WMF and TIFF filters.
#include <gtest/gtest.h>
#include <string.h>

#include "byte_paths.h"
#include "filter_api/filter_entry.h"
#include "host/host.h"
#include "host/preview_filters.h"
#include "spy_filter.h"
#include "tiff_preview.h"
#include "wmf_preview.h"

namespace {

// Runs the preview import in this process and checks what it asks of the host, what it answers and
// what it leaves on disk. The import copies a WMF or TIFF section out of a DOS EPS file into a
// temporary file, through the five service calls listed here in their order, and lets the host's
// filter read that file. Spies around the host's filters note the records they are given, and the
// host logs its services. A test starts a host, opens a file, runs a command and then compares
// these notes with the caller's record. The temporary folder must be empty after the command,
// whether it worked or failed.
const std::vector<std::string> kExtraction = {"CreateTempFile", "WriteTempFile", "GetTempFilePath",
                                              "CloseTempFile", "RenameTempFile"};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Owns the host, the file bytes and the record for one run. The record points into the other two,
// so it has to be released and dropped before either of them is replaced.
class PreviewImportTest : public ::testing::Test {
 protected:
  void SetUp() override { StartHost({}); }
  // The release goes through the entry point while the host and the file bytes still exist. A test
  // that stopped before opening a file has no record, which the check allows for.
  void TearDown() override {
    if (record) FilterEntry(CmdRelease, record.get());
  }

  void StartHost(HostOptions options) {
    if (record) FilterEntry(CmdRelease, record.get());
    // The record goes before the host whose services it uses, and the old host is gone before the
    // new one is made. The list of seen calls is not emptied here, so a test that starts several
    // hosts clears it itself if it looks calls up by position.
    record.reset();
    host.reset();
    host = std::make_unique<Host>(options);
  }
  // The record over an exactly-sized copy of the file, the host's filters
  // watched.
  void Open(const Bytes& bytes) {
    // The record holds just a pointer and a size, so this copy must live until the release. To
    // open a second file call StartHost first; otherwise the old record would lose its bytes
    // without having been released.
    file = std::make_unique<ExactBytes>(bytes);
    record = host->NewRecord();
    record->fileData = file->data();
    record->fileSize = file->size();
    // Registered under the host's own filter ids, so the preview code reaches the spies as it
    // would reach the real filters, which do the work inside them.
    host->RegisterFilter(HostFilterWmf,
                         std::make_unique<SpyFilter>(NewWmfFilter(host->Pictures()), &seen));
    host->RegisterFilter(HostFilterTiff,
                         std::make_unique<SpyFilter>(NewTiffFilter(host->Pictures()), &seen));
  }
  int Run(uint32_t command, uint32_t flags) {
    // Flags are set anew for each command, while the other fields keep what the last command left
    // in them. An import after an info command therefore starts from the info answer.
    record->flags = flags;
    return FilterEntry(command, record.get());
  }
  std::vector<std::string> LeftFiles() const { return FolderNames(host->TempFiles().Folder()); }
  // Counts matching calls from 1: nth goes down only when the operation matches, so
  // Seen("Release", 2) skips the first release. The pointer leads into the seen vector and is not
  // to be kept across another command, which may make the vector grow.
  const SeenCall* Seen(const std::string& operation, int nth = 1) const {
    for (const SeenCall& call : seen)
      if (call.operation == operation && --nth == 0) return &call;
    return nullptr;
  }
  // The child record as the preview code builds it, around what it pointed at.
  FilterRecord Child(const SeenCall& call, int32_t filterId) const {
    // Fields not set here stay zero, so comparing the whole record also catches a field that the
    // preview code filled without need.
    FilterRecord child{};
    child.recordSize = kFilterRecordSize;
    child.services = record->services;
    // Taken from the recorded call, because the path lies in a buffer whose address the test
    // cannot know. The comparison thus says nothing about the path, and its text is checked apart.
    child.filePath = call.record.filePath;
    child.filterId = filterId;
    return child;
  }

  EpsImage image = PatternImage(20, 14, 8, 3);
  std::unique_ptr<Host> host;
  std::unique_ptr<ExactBytes> file;
  std::unique_ptr<FilterRecord> record;
  std::vector<SeenCall> seen;
};

Bytes TiffOf(const EpsImage& image) {
  TiffPreviewOptions options;
  options.dpi = 300;
  return WriteTiffPreview(image, options);
}

TEST_F(PreviewImportTest, InfoAsksTheHostsFilterForThePicture) {
  Bytes wmf = WriteWmfPreview(image, 96), tiff = TiffOf(image);
  // Resolutions are in dots per 1000 metres: 96 dots per inch is 96 / 0.0254 * 1000 = 3779528 when
  // rounded, and the 300 of TiffOf gives 11811024.
  const struct {
    const char* name;
    Bytes wmf, tiff;
    int32_t filterId;
    const char* extension;
    int32_t bitsPerPixel, resolution;
  } cases[] = {
      {"metafile", wmf, {}, HostFilterWmf, ".WMF", 24, 3779528},
      {"tiff", {}, tiff, HostFilterTiff, ".TIF", 24, 11811024},
      {"both, the metafile first", wmf, tiff, HostFilterWmf, ".WMF", 24, 3779528},
  };
  for (const auto& c : cases) {
    StartHost({});
    seen.clear();
    Open(DosEps(image, c.wmf, c.tiff));
    ASSERT_EQ(Run(CmdGetInfo, FlagPreview), 1) << c.name;
    EXPECT_EQ(record->status, 0) << c.name;
    EXPECT_EQ(host->Log().Names(), Joined({kExtraction, {"InfoWithFilter", "ReleaseWithFilter"}}))
        << c.name;
    const Bytes& section = c.filterId == HostFilterWmf ? c.wmf : c.tiff;
    // The first service call creates the temporary file and is told the size of the section, not
    // that of the whole EPS file.
    EXPECT_EQ(host->Log().Calls()[0].args[1], std::to_string(section.size())) << c.name;
    const SeenCall* info = Seen("Info");
    ASSERT_NE(info, nullptr) << c.name;
    FilterRecord child = Child(*info, c.filterId);
    // At the info step the child carries its size, the services, the path and the filter id, with
    // the flags and the frame still zero.
    EXPECT_EQ(memcmp(&info->record, &child, sizeof child), 0) << c.name << ": only the four fields";
    EXPECT_NE(info->record.filePath, record->filePath);
    EXPECT_TRUE(EndsWith(info->path, c.extension)) << info->path;
    EXPECT_LT(info->path.size(), 260u);
    // The spy looked while the filter was being called. The file must be there at that moment and
    // gone once the command has ended, as the last check of the loop shows.
    EXPECT_TRUE(info->fileExists) << c.name;
    EXPECT_EQ(info->fileBytes, section) << c.name;
    EXPECT_EQ(record->width, 20) << c.name;
    EXPECT_EQ(record->height, 14) << c.name;
    EXPECT_EQ(record->bitsPerPixel, c.bitsPerPixel) << c.name;
    EXPECT_EQ(record->rowBitsPerPixel, c.bitsPerPixel) << c.name;
    EXPECT_EQ(record->xResolution, c.resolution) << c.name;
    EXPECT_EQ(record->yResolution, c.resolution) << c.name;
    EXPECT_EQ(record->infoD, 1) << c.name;
    EXPECT_EQ(record->paletteSize, 0) << c.name;
    ASSERT_NE(record->palette, nullptr) << c.name;
    // A 24-bit picture has no palette, yet the caller still gets the full block of 256 * 3 = 768
    // bytes, all black.
    EXPECT_EQ(Bytes(record->palette, record->palette + 768), Bytes(768, 0)) << c.name;
    EXPECT_TRUE(LeftFiles().empty()) << c.name;
  }
}

TEST_F(PreviewImportTest, TiffImportHandsOverTheHostsPicture) {
  Open(DosEps(image, {}, TiffOf(image)));
  ASSERT_EQ(Run(CmdGetInfo, FlagPreview), 1);
  // Kept so that the end of the test can show that the import leaves these fields as the info
  // command set them.
  FilterRecord answer = *record;
  // The frame reaches past the 20 by 14 picture on purpose: the child must receive it as it
  // stands, neither clipped nor adjusted.
  record->frameRect = {3, 4, 50, 60};
  // Starts an empty log, so the sequence below belongs to the import alone. The import repeats the
  // info step with a temporary file of its own before it extracts the section again for the real
  // import.
  host->Log() = ServiceLog();
  seen.clear();
  ASSERT_EQ(Run(CmdImport, FlagPreview), 1);
  EXPECT_EQ(record->status, 0);
  EXPECT_EQ(host->Log().Names(), Joined({kExtraction,
                                         {"InfoWithFilter", "ReleaseWithFilter"},
                                         kExtraction,
                                         {"ImportWithFilter", "ReleaseWithFilter"}}));
  const SeenCall* import = Seen("Import");
  ASSERT_NE(import, nullptr);
  FilterRecord child = Child(*import, HostFilterTiff);
  child.flags = FlagScaleToFrame | FlagBit5 | FlagNoDialog;
  // The size comes from the info answer, not from the frame.
  child.width = 20;
  child.height = 14;
  child.frameRect = {3, 4, 50, 60};
  EXPECT_EQ(memcmp(&import->record, &child, sizeof child), 0);
  EXPECT_EQ(child.flags, 0x824u);
  EXPECT_TRUE(import->fileExists);
  EXPECT_NE(import->path, Seen("Info")->path) << "each step extracts a file of its own";
  // The first release ends the info step and the second one ends the import. By the second, the
  // picture's id must have moved to the caller's record, so that the child no longer names the
  // picture when it is released.
  const SeenCall* release = Seen("Release", 2);
  ASSERT_NE(release, nullptr);
  EXPECT_EQ(release->record.importResult, 0u) << "moved out before the release";
  const RgbImage* picture = host->Pictures().Find(record->importResult);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(LargestDifference(*picture, ExpectedRgb(image)), 0);
  for (auto field : {&FilterRecord::width, &FilterRecord::height, &FilterRecord::bitsPerPixel,
                     &FilterRecord::rowBitsPerPixel, &FilterRecord::xResolution,
                     &FilterRecord::yResolution, &FilterRecord::paletteSize})
    EXPECT_EQ(record.get()->*field, answer.*field) << "the answer as the info copied it";
  EXPECT_TRUE(host->Callbacks().RowCalls().empty()) << "no rows, not even the begin call";
  EXPECT_TRUE(LeftFiles().empty());
}

TEST_F(PreviewImportTest, MetafileImportAsksForTheSizeAndAnswersFiveValues) {
  // At 48 dots per inch the 20 by 14 pixels cover twice as many at a screen resolution of 96,
  // which gives 40 by 28.
  Open(DosEps(image, WriteWmfPreview(image, 48), {}));
  ASSERT_EQ(Run(CmdGetInfo, FlagPreview), 1);
  EXPECT_EQ(record->width, 40) << "twice the pixels at screen resolution";
  record->frameRect = {0, 0, 7, 7};
  ASSERT_EQ(Run(CmdImport, FlagPreview), 1);
  // These values match those the host's filter is given for the import, checked further down.
  // rowBitsPerPixel still has the 24 from the info answer.
  EXPECT_EQ(record->bitsPerPixel, 8);
  EXPECT_EQ(record->xResolution, 254000);
  EXPECT_EQ(record->yResolution, 254000);
  EXPECT_EQ(record->width, 40);
  EXPECT_EQ(record->height, 28);
  EXPECT_EQ(record->paletteSize, 256);
  EXPECT_EQ(record->rowBitsPerPixel, 24) << "not one of the five";
  const SeenCall* info = Seen("Info", 3);  // behind the info command and Prepare
  ASSERT_NE(info, nullptr);
  FilterRecord child = Child(*info, HostFilterWmf);
  // The same flags as for a TIFF import. In this info call the depth, resolution and palette size
  // are still zero; they are filled by the time the import is called.
  child.flags = 0x824;
  child.width = 40;
  child.height = 28;
  child.frameRect = {0, 0, 7, 7};
  EXPECT_EQ(memcmp(&info->record, &child, sizeof child), 0);
  const SeenCall* import = Seen("Import");
  ASSERT_NE(import, nullptr);
  EXPECT_EQ(import->record.width, 40);
  EXPECT_EQ(import->record.height, 28);
  EXPECT_EQ(import->record.bitsPerPixel, 8);
  EXPECT_EQ(import->record.xResolution, 254000);
  EXPECT_EQ(import->record.yResolution, 254000);
  EXPECT_EQ(import->record.paletteSize, 256);
  const RgbImage* picture = host->Pictures().Find(record->importResult);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width, 40);
  ASSERT_EQ(picture->height, 28);
  RgbImage source = ExpectedRgb(image);
  // Compares the bottom right pixel: column 39 and row 27 of the doubled picture come from column
  // 19 and row 13 of the source.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(picture->pixels[3 * (27 * 40 + 39) + k], source.pixels[3 * (13 * 20 + 19) + k]);
  EXPECT_TRUE(LeftFiles().empty());
}

TEST_F(PreviewImportTest, TheExtensionIsReplacedOrAdded) {
  // What follows the last dot is replaced, so ".a.b" becomes ".a.TIF". A name without a dot, as
  // with "_x" or an empty extension, gets ".TIF" added.
  const struct {
    const char* hostExtension;
    const char* name;
  } cases[] = {
      {".tmp", "tmp1.TIF"}, {"", "tmp1.TIF"},     {".a.b", "tmp1.a.TIF"},
      {".TIF", "tmp1.TIF"}, {"_x", "tmp1_x.TIF"},
  };
  for (const auto& c : cases) {
    HostOptions options;
    options.tempFileExtension = c.hostExtension;
    StartHost(options);
    seen.clear();
    Open(DosEps(image, {}, TiffOf(image)));
    ASSERT_EQ(Run(CmdGetInfo, FlagPreview), 1) << c.hostExtension;
    ASSERT_NE(Seen("Info"), nullptr);
    EXPECT_EQ(Seen("Info")->path, host->TempFiles().PathFor(c.name));
    // The rename is called even when the host's name already ends in ".TIF", and its first
    // argument is the new path, the one the filter is then given.
    EXPECT_EQ(host->Log().CallsOf("RenameTempFile")[0].args[0], Seen("Info")->path);
    EXPECT_TRUE(LeftFiles().empty()) << c.hostExtension;
  }
}

TEST_F(PreviewImportTest, Bit7RefusesTheImportAfterTheInfoAnswer) {
  Open(DosEps(image, {}, TiffOf(image)));
  // No info command comes first: the import fills the answer by its own info step and then stops.
  // The result is 0 but so is the status, which tells this refusal from a failure.
  EXPECT_EQ(Run(CmdImport, FlagPreview | FlagBit7), 0);
  EXPECT_EQ(record->status, 0);
  EXPECT_EQ(record->width, 20) << "the info answer is filled";
  EXPECT_EQ(host->Log().Names(), Joined({kExtraction, {"InfoWithFilter", "ReleaseWithFilter"}}));
  EXPECT_EQ(record->importResult, 0u);
  EXPECT_TRUE(LeftFiles().empty());
}

// Every service the preview needs, made to fail: the status, and no file
// left behind whichever way the command ends. The second call of a service
// is the import's own extraction, after the info step succeeded.
TEST_F(PreviewImportTest, NoFileIsLeftWhicheverServiceFails) {
  // A file left open when its close fails is renamed on Linux; Windows
  // renames no file that is open, and the preview fails.
  const int kOpen = RENAMES_OPEN_FILES;
  // Failures while extracting or reading make the command fail. Failures of the two release
  // services do not, and the temporary file must be gone even then.
  const struct {
    const char* service;
    int nth;
    int infoResult, importResult;
  } cases[] = {
      {"CreateTempFile", 0, 0, 0},        {"WriteTempFile", 0, 0, 0},
      {"GetTempFilePath", 0, 0, 0},       {"RenameTempFile", 0, 0, 0},
      {"InfoWithFilter", 0, 0, 0},        {"ImportWithFilter", 0, 1, 0},
      {"CreateTempFile", 2, 1, 0},        {"WriteTempFile", 2, 1, 0},
      {"GetTempFilePath", 2, 1, 0},       {"RenameTempFile", 2, 1, 0},
      {"CloseTempFile", 0, kOpen, kOpen}, {"ReleaseWithFilter", 0, 1, 1},
      {"ReleaseTempFile", 0, 1, 1},
  };
  for (bool metafile : {false, true}) {
    for (const auto& c : cases) {
      std::string name =
          std::string(c.service) + " " + std::to_string(c.nth) + (metafile ? " metafile" : " tiff");
      for (uint32_t command : {CmdGetInfo, CmdImport}) {
        StartHost({});
        Open(metafile ? DosEps(image, WriteWmfPreview(image, 96), {})
                      : DosEps(image, {}, TiffOf(image)));
        // Set on the new host before the command runs. As each command gets a host of its own, a
        // failure cannot carry over, and the import is tried without an info command before it.
        host->Failures().Fail(c.service, c.nth);
        int expected = command == CmdGetInfo ? c.infoResult : c.importResult;
        if (command == CmdGetInfo && c.nth == 2) expected = 1;
        EXPECT_EQ(Run(command, FlagPreview), expected) << name << " " << command;
        EXPECT_EQ(record->status, expected ? 0 : int32_t(StatusUnsupported)) << name;
        EXPECT_TRUE(LeftFiles().empty()) << name << " " << command;
      }
    }
  }
}

TEST_F(PreviewImportTest, FilesWithoutAUsablePreviewCallNoService) {
  Bytes dos = DosEps(image, {}, TiffOf(image));
  // Returns a copy of the container with one 32-bit header field overwritten, lowest byte first:
  // 1000000, or 0xF4240, is stored as 40 42 0F 00. Offset 20 is the start of the TIFF section and
  // offset 24 its length.
  auto header = [&](size_t at, uint32_t value) {
    Bytes file = dos;
    for (int i = 0; i < 4; ++i) file[at + i] = uint8_t(value >> (8 * i));
    return file;
  };
  // A start of size + 1 lies just past the end of the file. The length 0xFFFFFFF0 is there for
  // 32-bit sums: added to a start of 32 it would wrap to 16 and look as if it fitted. The text
  // replacements keep their length, so the section offsets stay right.
  uint32_t size = uint32_t(dos.size());
  const struct {
    const char* name;
    Bytes file;
    int32_t status;
  } cases[] = {
      {"plain PostScript", WriteEps(image, {}), StatusUnsupported},
      {"a container without previews", DosEps(image, {}, {}), StatusUnsupported},
      {"a section running past the end", header(24, 1000000), StatusUnsupported},
      {"a section starting past the end", header(20, size + 1), StatusUnsupported},
      {"a section whose end wraps around", header(24, 0xFFFFFFF0u), StatusUnsupported},
      {"no creator", ReplaceFirst(dos, "Tavix QUARNEL", "Other Writer "), StatusNotRecognized},
      {"version 6", ReplaceFirst(dos, "QUARNEL 8.0", "QUARNEL 6.0"), StatusUnsupported},
      {"no version", ReplaceFirst(dos, "QUARNEL 8.0", "QUARNEL    "), StatusUnsupported},
  };
  for (const auto& c : cases) {
    for (uint32_t command : {CmdGetInfo, CmdImport}) {
      StartHost({});
      Open(c.file);
      EXPECT_EQ(Run(command, FlagPreview), 0) << c.name;
      EXPECT_EQ(record->status, c.status) << c.name;
      // These files must be refused from their bytes alone, before a temporary file is created or
      // a filter is asked.
      EXPECT_TRUE(host->Log().Calls().empty())
          << c.name << ": " << host->Log().Calls()[0].ToString();
      EXPECT_EQ(record->palette, nullptr) << c.name;
    }
  }
}

// The caller's palette has 256 entries: as many as the host's answer holds
// are copied, the rest are black, and paletteSize counts the copied ones.
TEST_F(PreviewImportTest, OnlyThePaletteTheHostAnsweredIsCopied) {
  Bytes two = {10, 20, 30, 40, 50, 60};
  // 900 bytes are 300 entries of three, more than the caller's palette can take.
  Bytes many(900);
  for (size_t i = 0; i < many.size(); ++i) many[i] = uint8_t(i * 3 + 1);
  const struct {
    const char* name;
    int32_t paletteSize;
    Bytes palette;
    bool null;
    int32_t entries;
  } cases[] = {
      {"two entries", 2, two, false, 2},
      {"more than 256", 300, many, false, 256},
      {"none", 256, {}, true, 0},
      {"a negative count", -5, two, false, 0},
      {"a count of zero", 0, two, false, 0},
  };
  for (const auto& c : cases) {
    StartHost({});
    Open(DosEps(image, {}, TiffOf(image)));
    // Has to come after Open, which registers the TIFF spy under the same id; the answer
    // registered last is the one used.
    host->RegisterFilter(HostFilterTiff,
                         std::make_unique<PaletteAnswer>(c.paletteSize, c.palette, c.null));
    ASSERT_EQ(Run(CmdGetInfo, FlagPreview), 1) << c.name;
    EXPECT_EQ(record->paletteSize, c.entries) << c.name;
    ASSERT_NE(record->palette, nullptr) << c.name;
    // Two entries give six bytes and then 762 zeros. For 300 entries the first 768 bytes are
    // expected and nothing is added.
    Bytes expected(c.palette.begin(), c.palette.begin() + 3 * c.entries);
    expected.resize(768, 0);
    EXPECT_EQ(Bytes(record->palette, record->palette + 768), expected) << c.name;
  }
}

// The renamed path gains four characters; one that no longer fits the
// 260-byte buffer fails the extraction.
TEST_F(PreviewImportTest, ARenamedPathThatDoesNotFitFailsTheExtraction) {
  for (size_t length : {size_t(255), size_t(256), size_t(259)}) {
    StartHost({});
    // This first host serves to measure the folder, and the next one gets an extension padded to
    // match. That works as long as both hosts' folder names are equally long, which the path size
    // checked below confirms for the case that fits.
    size_t base = host->TempFiles().Folder().size() + strlen("/tmp1");
    ASSERT_LT(base, length);
    HostOptions options;
    // The underscore and the padding bring the path to exactly length characters. With no dot in
    // the extension, ".TIF" is added and not swapped in.
    options.tempFileExtension = "_" + std::string(length - base - 1, 'n');
    StartHost(options);
    seen.clear();
    Open(DosEps(image, {}, TiffOf(image)));
    // The terminator needs a byte too: 255 + 4 = 259 characters fit, while 256 + 4 = 260 do not.
    // At 259 the path fits before the rename but not after it.
    bool fits = length + 4 < 260;
    EXPECT_EQ(Run(CmdGetInfo, FlagPreview), fits ? 1 : 0) << length;
    EXPECT_EQ(record->status, fits ? 0 : int32_t(StatusUnsupported)) << length;
    // A path that is too long is noticed before the rename service is called, and the file already
    // created must still be removed.
    EXPECT_EQ(host->Log().CallsOf("RenameTempFile").size(), fits ? 1u : 0u) << length;
    if (fits) {
      EXPECT_EQ(Seen("Info")->path.size(), length + 4);
    }
    EXPECT_TRUE(LeftFiles().empty()) << length;
  }
}

}  // namespace
