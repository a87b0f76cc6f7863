// SPDX-License-Identifier: GPL-2.0-or-later
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "placement_fixture.h"
#include "raster_check.h"

namespace {

using EpsOutput = Placement;

// Writes a number the way the service log writes its handles and pointers, as eight digits at
// least: 0x1a becomes "0x0000001a". The cast keeps the low 32 bits only, so a wider pointer is
// compared by its lower half.
std::string Hex(uintptr_t value) {
  char text[16];
  snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(value));
  return text;
}

TEST_F(EpsOutput, HandsTheFileToTheHostInOrder) {
  std::string pdf = MakePdf("a.pdf");
  auto record = RecordFor(pdf);
  ASSERT_EQ(Call(CmdImport, record.get()), 1);
  // A reference, not a copy: the same log shows the release at the end of the test.
  const ServiceLog& log = host_->Log();
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"CreateTempFile", "GetTempFilePath",
                                                   "AttachOutputFile", "CloseTempFile"}));
  ASSERT_NE(record->tempFileRef, nullptr);
  TempFileId id = *static_cast<TempFileId*>(record->tempFileRef);
  const ServiceCall& create = log.Calls().at(0);
  // The first argument equals tempFileRef itself, so the host wrote the id straight into the
  // storage that the record refers to.
  EXPECT_EQ(create.args,
            (std::vector<std::string>{Hex(reinterpret_cast<uintptr_t>(record->tempFileRef)), "0"}));

  const TempFile* file = host_->TempFiles().Find(id);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->handle, nullptr) << "closed within the import";
  const ServiceCall& attach = log.Calls().at(2);
  ASSERT_EQ(attach.args.size(), 4u);
  EXPECT_EQ(attach.args[0], Hex(kHostContext));
  EXPECT_EQ(attach.args[1], std::to_string(id));
  // The length passed along counts the characters of the path without a closing null.
  EXPECT_EQ(attach.args[3], std::to_string(file->path.size()));
  ASSERT_EQ(host_->TempFiles().Outputs().size(), 1u);
  EXPECT_EQ(host_->TempFiles().Outputs()[0].path, file->path);

  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
  EXPECT_EQ(log.Names().back(), "ReleaseTempFile");
  EXPECT_EQ(log.Calls().back().fileId, id);
}

TEST_F(EpsOutput, ASecondImportReleasesTheFirstFile) {
  std::string pdf = MakePdf("a.pdf");
  auto record = RecordFor(pdf);
  ASSERT_EQ(Call(CmdImport, record.get()), 1);
  // Read before the second import, which puts another id in the record.
  TempFileId first = *static_cast<TempFileId*>(record->tempFileRef);
  ASSERT_EQ(Call(CmdImport, record.get()), 1);
  TempFileId second = *static_cast<TempFileId*>(record->tempFileRef);
  EXPECT_NE(first, second);
  auto released = host_->Log().CallsOf("ReleaseTempFile");
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0].fileId, first);
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
  // Asked for again because the earlier list is a copy and does not grow with the log.
  released = host_->Log().CallsOf("ReleaseTempFile");
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(released[1].fileId, second);
}

TEST_F(EpsOutput, GhostscriptRendersThePage) {
  PdfOptions options;
  options.pages = {{200, 300}};
  options.withText = true;
  std::string pdf = MakePdf("a.pdf", options);
  auto record = RecordFor(pdf);
  ASSERT_EQ(Call(CmdImport, record.get()), 1);
  const OutputFile& output = host_->TempFiles().Outputs().at(0);
  std::vector<uint8_t> bytes = host_->TempFiles().OutputBytes(output);
  ASSERT_GT(bytes.size(), 20u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "%!PS-");

  // At 36 DPI a point is half a pixel, so the page of 200 by 300 points must come out as 100 by
  // 150 pixels.
  std::string ppm = scratch_.Path("page.ppm");
  ASSERT_TRUE(RenderPostScript(output.path, 36, ppm));
  PpmImage image;
  ASSERT_TRUE(ReadPpm(ppm, &image));
  EXPECT_EQ(image.width, 100);
  EXPECT_EQ(image.height, 150);
  struct Probe {
    int x, y;
    PdfQuadrant quadrant;
  };
  // Each probe lies 10 pixels in from two edges, clear of the borders between the quadrants. Rows
  // count from the top, so y = 140 of 150 is near the bottom of the page.
  for (Probe probe : {Probe{10, 10, TopLeft}, Probe{90, 10, TopRight}, Probe{10, 140, BottomLeft},
                      Probe{90, 140, BottomRight}}) {
    PatternColor expected = PatternColorOf(0, probe.quadrant);
    EXPECT_TRUE(NearColor(image.At(probe.x, probe.y), expected))
        << ColorText(image.At(probe.x, probe.y)) << " for " << ColorText(expected);
  }
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
}

// Collects the comment lines that announce a font in the output. rfind with position 0 matches
// only at the start of a line, so the same words further along a line do not count.
std::vector<std::string> FontEntries(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> entries;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("%%PlacedPDFFont:", 0) == 0) entries.push_back(line);
  }
  return entries;
}

// The tests below rely on how these two runs end up in the PDF: this one as a TrueType font, the
// next one as a Type 0 font.
const TextRun kLatinText = {"DejaVu Sans", 30, 72, 400, "Placed"};
const TextRun kGreekText = {"DejaVu Serif", 30, 72, 500,
                            "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1"};

TEST_F(EpsOutput, StreamsEveryFontButType0) {
  CairoPage page;
  page.texts = {kLatinText, kGreekText};
  std::string pdf = scratch_.Path("fonts.pdf");
  WriteCairoPdf(pdf, {page});
  auto record = RecordFor(pdf);
  ASSERT_EQ(Call(CmdImport, record.get()), 1);
  std::vector<std::string> entries =
      FontEntries(host_->TempFiles().OutputBytes(host_->TempFiles().Outputs().at(0)));
  // Two fonts are on the page but one entry is expected, and its subtype shows that it is the
  // Latin one.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].find("TrueType"), std::string::npos) << entries[0];
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
}

TEST_F(EpsOutput, Type0FontsAloneAreNeverStreamed) {
  CairoPage page;
  page.texts = {kGreekText};
  std::string pdf = scratch_.Path("type0.pdf");
  WriteCairoPdf(pdf, {page});
  PlacedTestFailCall("PDFontStreamPS", 1, PdfErrGeneral);  // fails the print if it is called
  auto record = RecordFor(pdf);
  ASSERT_EQ(Call(CmdImport, record.get()), 1) << record->status;
  EXPECT_TRUE(
      FontEntries(host_->TempFiles().OutputBytes(host_->TempFiles().Outputs().at(0))).empty());
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
}

// One host service made to fail, the status the import must then give, and whether the PostScript
// is already in the file by that time.
struct ServiceFailure {
  const char* service;
  int32_t status;
  bool fileWritten;
};

// By name: printed byte by byte, the struct's padding would be read unset.
void PrintTo(const ServiceFailure& failure, std::ostream* out) { *out << failure.service; }

class EpsServiceFailure : public Placement, public ::testing::WithParamInterface<ServiceFailure> {};

TEST_P(EpsServiceFailure, GivesItsStatusAndClosesTheFile) {
  std::string pdf = MakePdf("a.pdf");
  host_->Failures().Fail(GetParam().service);
  auto record = RecordFor(pdf);
  EXPECT_EQ(Call(CmdImport, record.get()), 0);
  EXPECT_EQ(record->status, GetParam().status);
  ASSERT_NE(record->tempFileRef, nullptr) << "attached as soon as it exists";
  EXPECT_EQ(host_->Callbacks().ProgressCalls().size(), 1u);

  const ServiceLog& log = host_->Log();
  auto created = log.CallsOf("CreateTempFile");
  ASSERT_EQ(created.size(), 1u);
  // A forced failure of CreateTempFile yields no handle, so there is nothing to close. In the
  // other cases the file was opened and must be closed exactly once, although the import fails.
  bool opened = !created[0].forced;
  EXPECT_EQ(log.CallsOf("CloseTempFile").size(), opened ? 1u : 0u);
  // The path and the attachment are asked for after printing, so their failure leaves the start of
  // the PostScript in the file. This has to be read before the release below, after which the host
  // no longer finds the id.
  if (GetParam().fileWritten) {
    TempFileId id = *static_cast<TempFileId*>(record->tempFileRef);
    const TempFile* file = host_->TempFiles().Find(id);
    ASSERT_NE(file, nullptr);
    std::ifstream in(file->path, std::ios::binary);
    std::string start(5, '\0');
    in.read(start.data(), 5);
    EXPECT_EQ(start, "%!PS-");
  }
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
  EXPECT_EQ(record->tempFileRef, nullptr);
  // The release is due even when the creation failed, because the record held the reference by
  // then.
  EXPECT_EQ(log.CallsOf("ReleaseTempFile").size(), 1u);
}

// The service's name becomes part of the test's name, where googletest allows no spaces or
// punctuation and no duplicates.
INSTANTIATE_TEST_SUITE_P(
    EveryService, EpsServiceFailure,
    ::testing::Values(ServiceFailure{"CreateTempFile", StatusCreateFile, false},
                      ServiceFailure{"GetTempFilePath", StatusOutputPath, true},
                      ServiceFailure{"AttachOutputFile", StatusFailed, true}),
    [](const auto& info) { return std::string(info.param.service); });

// A PDF library call made to fail and the error it gives. The error never reaches the record: even
// PdfErrNotPdf must end as StatusFailed here.
struct PrintFailure {
  const char* call;
  int32_t error;
};

class EpsPrintFailure : public Placement, public ::testing::WithParamInterface<PrintFailure> {};

// Library failures while printing are no failures of their own kind.
TEST_P(EpsPrintFailure, GivesStatusFailed) {
  PdfOptions options;
  // Text puts a font on the page; without one the calls that ask for a font's subtype or stream it
  // would have no reason to happen, and their forced failure would not be met.
  options.withText = true;
  std::string pdf = MakePdf("a.pdf", options);
  PlacedTestFailCall(GetParam().call, 1, GetParam().error);
  auto record = RecordFor(pdf);
  EXPECT_EQ(Call(CmdImport, record.get()), 0);
  EXPECT_EQ(record->status, StatusFailed);
  // After a failed print the file is still closed, but it is not attached as the host's output.
  EXPECT_EQ(host_->Log().CallsOf("CloseTempFile").size(), 1u);
  EXPECT_TRUE(host_->Log().CallsOf("AttachOutputFile").empty());
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
}

// The cases cover the print from setting up the font context to destroying it, so a failure in the
// final clean-up spoils the import too.
INSTANTIATE_TEST_SUITE_P(
    LibraryCalls, EpsPrintFailure,
    ::testing::Values(PrintFailure{"PDFontDownloadContextCreate", PdfErrNoMemory},
                      PrintFailure{"PDDocPrintPages", PdfErrOutputWrite},
                      PrintFailure{"PDFontDownloadContextDestroy", PdfErrGeneral},
                      PrintFailure{"PDFontGetSubtype", PdfErrNotPdf},
                      PrintFailure{"PDFontStreamPS", PdfErrDamaged}),
    [](const auto& info) { return std::string(info.param.call); });

// A host whose CreateTempFile hands out a handle the platform did not open:
// the host's file is made, but the handle returned is a lookalike, a
// pointer to the number of a descriptor of the test's own.
CreateTempFileProc g_hostCreateTempFile = nullptr;
// The service is a plain function pointer and cannot carry state of its own, so the test leaves
// the handle and the host's real function in these globals before it calls the import.
HMMIO g_lookalike = nullptr;

// The host's own function still runs, so the id is filled in and the later close and release are
// logged as usual; only the handle returned is exchanged.
HMMIO WINAPI CreateLookalikeTempFile(TempFileId* id, uint32_t expectedSize) {
  g_hostCreateTempFile(id, expectedSize);
  return g_lookalike;
}

// The platform refuses to write through the handle; the print fails as a
// library failure does, and nothing reaches the descriptor.
TEST_F(EpsOutput, HandleThePlatformDidNotOpenFailsThePrint) {
  std::string pdf = MakePdf("a.pdf");
  std::string elsewhere = scratch_.Path("elsewhere");
  int fd = open(elsewhere.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // The descriptor fills all four places, so code that took the handle for a structure with a
  // descriptor near its start would find a valid one and really write to it.
  int lookalike[4] = {fd, fd, fd, fd};
  g_lookalike = reinterpret_cast<HMMIO>(lookalike);
  // A copy of the table, so that the host's own stays unchanged. The record points to this local,
  // which therefore has to live until the release at the end.
  HostServices services = *host_->Services();
  g_hostCreateTempFile = services.CreateTempFile;
  services.CreateTempFile = CreateLookalikeTempFile;
  auto record = RecordFor(pdf);
  record->services = &services;

  EXPECT_EQ(Call(CmdImport, record.get()), 0);
  EXPECT_EQ(record->status, StatusFailed);
  EXPECT_TRUE(host_->Log().CallsOf("AttachOutputFile").empty());
  ASSERT_EQ(host_->Log().CallsOf("CloseTempFile").size(), 1u);
  // The handle to be closed is the one the service returned, even though writing through it was
  // refused.
  EXPECT_EQ(host_->Log().CallsOf("CloseTempFile")[0].args.at(0),
            Hex(reinterpret_cast<uintptr_t>(g_lookalike)));
  // Seeking to the end gives the file's size, so 0 means that nothing was written. It would give
  // -1 if the descriptor had been closed through the lookalike, hence the check comes before the
  // test's own close.
  EXPECT_EQ(lseek(fd, 0, SEEK_END), 0) << "bytes went through the lookalike";
  close(fd);
  EXPECT_EQ(Call(CmdRelease, record.get()), 1);
  EXPECT_EQ(record->tempFileRef, nullptr);
}

}  // namespace
