// SPDX-License-Identifier: GPL-2.0-or-later
// The EPS parts of filterhost: frame option, extra data as JSON, clipping
// path as SVG, progress; and the program itself on a file made by mkeps.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "byte_paths.h"
#include "extra_data_files.h"
#include "file_text.h"
#include "host/rgb_image.h"
#include "import_command.h"
#include "png_header.h"
#include "program_run.h"
#include "temp_folder.h"

namespace {

// Builds an extra data buffer for the tests from parts. The nodes are written only if the flags
// contain ExtraClipPath; without it they are dropped and the path goes in with size 0. The block
// is passed on whatever the flags say.
std::vector<uint8_t> Extra(uint32_t flags, const std::vector<uint8_t>& block,
                           const std::vector<ClipNode>& nodes) {
  std::vector<uint8_t> path;
  if (flags & ExtraClipPath) {
    std::vector<int32_t> points;
    std::vector<uint8_t> types;
    // WritePathRecord takes coordinates and types as two separate arrays, so each node is split:
    // its x and y go next to each other into points, its type into types. Two nodes give four
    // coordinates and two types.
    for (const ClipNode& n : nodes) {
      points.insert(points.end(), {n.x, n.y});
      types.push_back(n.type);
    }
    // The buffer must have its full size before the record is written, because WritePathRecord
    // gets only a bare pointer and cannot grow the vector. The same holds for the extra buffer and
    // WriteExtraData below.
    path.resize(PathRecordSize(nodes.size()));
    WritePathRecord(path.data(), uint32_t(nodes.size()), points.data(), types.data());
  }
  std::vector<uint8_t> extra(ExtraDataSize(uint32_t(block.size()), uint32_t(path.size())));
  WriteExtraData(extra.data(), flags, block.data(), uint32_t(block.size()), path.data(),
                 uint32_t(path.size()));
  return extra;
}

TEST(FilterhostEps, ReadsBlockAndPathBackFromTheExtraData) {
  // The block itself looks like the start of a path record.
  std::vector<uint8_t> block = {4, 0, 0, 0, 1, 0, 0, 0, 9};
  // Coordinates above 255 and below zero show whether all bytes and the sign of a coordinate
  // survive the way through the buffer.
  std::vector<ClipNode> nodes = {{300, 200, 0x0C}, {-1, 7, 0x48}};
  const struct {
    uint32_t flags;
    std::vector<uint8_t> block;
    std::vector<ClipNode> nodes;
  } cases[] = {
      {0x10000, block, {}},    {0x40000, {1}, {}},   {0x20000, {}, nodes},
      {0x30000, block, nodes}, {0x60000, {}, nodes},
  };
  // Each case is written by Extra and read back by ReadExtraData. The cases cover a block alone, a
  // path alone and both together, so a reader that finds the path at a fixed place instead of
  // behind the block's real length fails here.
  for (const auto& c : cases) {
    std::vector<uint8_t> extra = Extra(c.flags, c.block, c.nodes);
    ExtraDataView view;
    std::string error;
    ASSERT_TRUE(ReadExtraData(extra.data(), &view, &error)) << error;
    EXPECT_EQ(view.flags, c.flags);
    EXPECT_EQ(view.block, c.block) << c.flags;
    // This has to be an ASSERT: the loop below indexes view.path by the count of the expected
    // nodes and would read past its end if fewer came back.
    ASSERT_EQ(view.path.size(), c.nodes.size()) << c.flags;
    for (size_t i = 0; i < c.nodes.size(); ++i) {
      EXPECT_EQ(view.path[i].x, c.nodes[i].x);
      EXPECT_EQ(view.path[i].y, c.nodes[i].y);
      EXPECT_EQ(view.path[i].type, c.nodes[i].type);
    }
  }
  std::vector<uint8_t> broken = Extra(0x20000, {}, nodes);
  // The buffer is built from the same flags and nodes as the third case above, which reads well,
  // so this one changed byte is what must make the read fail, and with a message.
  broken[12] = 5;
  ExtraDataView view;
  std::string error;
  EXPECT_FALSE(ReadExtraData(broken.data(), &view, &error));
  EXPECT_FALSE(error.empty());
}

TEST(FilterhostEps, JsonNamesFlagsBlockAndNodes) {
  // The reported size of 39 covers the whole buffer, not only the two block bytes and the record
  // of the single node. The block is expected as upper-case hex digits without separators, the
  // flags as eight digits and a node's type as two.
  std::vector<uint8_t> extra = Extra(0x30000, {0xAB, 0x01}, {{300, 200, 0x04}});
  ExtraDataView view;
  std::string error;
  ASSERT_TRUE(ReadExtraData(extra.data(), &view, &error));
  std::string json = ExtraDataJson(&view);
  for (const char* part :
       {"\"size\": 39", "\"flags\": \"0x00030000\"",
        "\"flagNames\": [\"ExtraBlock\", \"ExtraClipPath\"]", "\"blockSize\": 2",
        "\"block\": \"AB01\"", "\"points\": 1", "{\"x\": 300, \"y\": 200, \"type\": \"0x04\"}"})
    EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
  // A null view is valid input: it means that no extra data came with the image, and the JSON says
  // so instead of listing empty fields.
  EXPECT_NE(ExtraDataJson(nullptr).find("\"attached\": false"), std::string::npos);
}

TEST(FilterhostEps, SvgPathFollowsTheNodeTypes) {
  const struct {
    const char* name;
    std::vector<ClipNode> nodes;
    const char* d;
  } cases[] = {
      {"m L L closed", {{0, 0, 0x0C}, {5, 0, 0x44}, {5, 5, 0x48}}, "M 0 0 L 5 0 L 5 5 Z"},
      {"m l c closed",
       {{0, 0, 0x0C}, {1, 1, 0x54}, {2, 2, 0xD0}, {3, 3, 0xD0}, {4, 4, 0x98}},
       "M 0 0 L 1 1 C 2 2 3 3 4 4 Z"},
      {"open curve",
       {{0, 0, 0x04}, {1, 0, 0xD0}, {2, 0, 0xD0}, {3, 3, 0x84}},
       "M 0 0 C 1 0 2 0 3 3"},
      {"start closed at once", {{7, 7, 0x08}, {1, 1, 0x04}, {2, 2, 0x44}}, "M 7 7 Z M 1 1 L 2 2"},
      {"negative", {{-3, -4, 0x04}, {10, -20, 0x54}}, "M -3 -4 L 10 -20"},
  };
  // In these cases Z follows a node whose type has 0x08 set and 0x04 clear, such as 0x48 or 0x98.
  // A start node of 0x0C has both bits and closes nothing itself. Two 0xD0 nodes are held as
  // control points until the next node completes the C with six numbers, and a node after a Z
  // starts a new subpath with M.
  for (const auto& c : cases) EXPECT_EQ(SvgPathData(c.nodes), c.d) << c.name;
  std::string svg = ClipPathSvg(cases[0].nodes, 40, 30, "a&b.png");
  EXPECT_NE(svg.find("width=\"40\" height=\"30\""), std::string::npos) << svg;
  // The picture's name lands in an XML attribute, where a bare ampersand would make the document
  // malformed, so it must be escaped.
  EXPECT_NE(svg.find("href=\"a&amp;b.png\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("d=\"M 0 0 L 5 0 L 5 5 Z\""), std::string::npos) << svg;
  // Without nodes the result must have no path element at all, rather than one with empty data.
  EXPECT_EQ(ClipPathSvg({}, 4, 3, "x.png").find("<path"), std::string::npos);
}

TEST(FilterhostEps, FrameOptionTakesFourNumbers) {
  const struct {
    std::vector<std::string> args;
    ArgResult result;
    RECT frame;
  } cases[] = {
      {{"--frame", "10,20,19,29"}, ArgResult::Taken, {10, 20, 19, 29}},
      {{"--frame", "-5,-5,200,200"}, ArgResult::Taken, {-5, -5, 200, 200}},
      {{"--frame", "1,2,3"}, ArgResult::Error, {}},
      {{"--frame", "1,2,3,4x"}, ArgResult::Error, {}},
      {{"--frame", "-2147483648,0,2147483647,1"}, ArgResult::Taken, {INT32_MIN, 0, INT32_MAX, 1}},
      {{"--frame", "2147483648,0,10,10"}, ArgResult::Error, {}},
      {{"--frame", "0,0,10,-2147483649"}, ArgResult::Error, {}},
      {{"--frame", "99999999999,0,1,1"}, ArgResult::Error, {}},
      {{"--frame", "1,,3,4"}, ArgResult::Error, {}},
      {{"--frame"}, ArgResult::Error, {}},
      {{"--extra", "x.json"}, ArgResult::Taken, {}},
      {{"--other"}, ArgResult::NotMine, {}},
  };
  // The table holds the edges of the number range: INT32_MIN and INT32_MAX are taken, while the
  // values one beyond either of them are errors and must not wrap around. Missing numbers, an
  // empty one and trailing letters are errors too.
  for (const auto& c : cases) {
    std::vector<char*> argv;
    // The parser wants writable char pointers, which the const table cannot give. The copy must
    // outlive argv, since argv only points into its strings.
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) argv.push_back(arg.data());
    EpsImportOptions options;
    std::string error;
    // The index starts at 0 because these argument lists hold no program name: the option itself
    // is argv[0].
    int i = 0;
    EXPECT_EQ(TakeEpsImportArg(int(argv.size()), argv.data(), &i, &options, &error), c.result)
        << c.args[0];
    // Only a frame that was taken is compared. The table's frame is just a filler in the other
    // rows, and the options are not looked at after an error.
    if (c.result == ArgResult::Taken && c.args[0] == "--frame") {
      EXPECT_TRUE(options.hasFrame);
      EXPECT_EQ(options.frame.left, c.frame.left);
      EXPECT_EQ(options.frame.top, c.frame.top);
      EXPECT_EQ(options.frame.right, c.frame.right);
      EXPECT_EQ(options.frame.bottom, c.frame.bottom);
    }
  }
}

// First rows seen by HostRows, in the order of the calls. The list is global because the callback
// is a plain function that cannot capture a test's variables, so a test has to clear it before
// use.
std::vector<int32_t> g_forwarded;

int WINAPI HostRows(void*, int32_t firstRow, int32_t, int32_t, int32_t, int32_t, int32_t,
                    uint32_t userData) {
  g_forwarded.push_back(firstRow);
  // The result depends on userData, so a caller that gets 5 back knows both that its 77 arrived
  // here and that the return value was handed back unchanged.
  return userData == 77 ? 5 : 0;
}

std::string Contents(FILE* file) {
  // The test has just written to this stream, and C requires a repositioning call between writing
  // and reading. It also makes the text start at the first byte.
  rewind(file);
  std::string text;
  // The character is kept as an int until it has been compared, because a char could not tell the
  // byte 0xFF from EOF.
  for (int c = fgetc(file); c != EOF; c = fgetc(file)) text += char(c);
  return text;
}

TEST(FilterhostEps, ProgressShowsEachNewPercentAndForwardsEveryCall) {
  FilterRecord record{};
  record.putRowsProc = HostRows;
  FILE* out = tmpfile();
  ASSERT_NE(out, nullptr);
  g_forwarded.clear();
  {
    // The inner scope matters: the checks after it need the ImportProgress destroyed, which puts
    // HostRows back into the record. The output is read only then, so that the closing line is in
    // it.
    ImportProgress progress(&record, out, true);
    ASSERT_NE(record.putRowsProc, HostRows);
    EXPECT_EQ(record.putRowsProc(&record, 0, 0, 0, 0, 0, 0, 77), 5);
    // Here and in the next two calls the record pointer is null, yet the calls must still reach
    // HostRows. The wrapper therefore cannot depend on that argument to find the host's own
    // callback.
    record.putRowsProc(nullptr, 0, 0, 1, 4, 12, 0, 77);
    record.putRowsProc(nullptr, 1, 0, 1, 4, 12, 0, 77);
    // The seventh argument is the percentage. Three calls with 0 print a single line and this one
    // prints 50, while all four are forwarded, which gives the list 0, 0, 1, 2.
    record.putRowsProc(nullptr, 2, 0, 1, 4, 12, 50, 77);
  }
  EXPECT_EQ(record.putRowsProc, HostRows);
  EXPECT_EQ(g_forwarded, (std::vector<int32_t>{0, 0, 1, 2}));
  // Each text starts with a carriage return and overwrites the one before it. The number is padded
  // so that "  50%" and " done" are both five characters long and nothing of the older text stays
  // visible.
  EXPECT_EQ(Contents(out), "\rimporting:   0%\rimporting:  50%\rimporting: done\n");
  fclose(out);

  // With the last argument false the record is left alone, so the host's callback is called
  // directly and nothing is shown.
  ImportProgress quiet(&record, stderr, false);
  EXPECT_EQ(record.putRowsProc, HostRows);
}

// The program's exit code, run on the arguments without a shell.
int ExitCode(const std::string& program, const std::vector<std::string>& args) {
  return RunProgram(program, args).exitCode;
}

// What the program printed on standard output and error, with the
// environment's changes.
std::string Printed(const std::string& program, const std::vector<std::string>& args,
                    const std::vector<std::string>& environment = {}) {
  ProgramOptions options;
  // Notes and errors may go to either output, so both are merged and a test can search one string
  // without caring which one was used.
  options.errorIntoOutput = true;
  options.environment = environment;
  return RunProgram(program, args, options).out;
}

TEST(FilterhostEps, ImportWritesPngJsonAndSvg) {
  TempFolder folder;
  const std::string dir = folder.Folder();
  ASSERT_EQ(ExitCode(MKEPS_PATH,
                     {"--pattern", "60x40", "--depth", "24", "--block", "A1B2C3", "--clip",
                      "m 10 10 L 50 10 l 50 30 C 40 35 20 35 10 30 z", "-o", dir + "/in.eps"}),
            0);
  // The frame's right and bottom edges belong to it: 5 to 24 is 20 columns and 5 to 14 is 10 rows,
  // the size expected in the SVG below.
  ASSERT_EQ(ExitCode(FILTERHOST_PATH,
                     {"import", dir + "/in.eps", "-o", dir + "/out.png", "--frame", "5,5,24,14",
                      "--extra", dir + "/out.json", "--clip", dir + "/out.svg"}),
            0);
  std::string json = ReadFileText(dir + "/out.json");
  EXPECT_NE(json.find("\"block\": \"A1B2C3\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"flags\": \"0x00030000\""), std::string::npos) << json;
  EXPECT_NE(json.find("{\"x\": 10, \"y\": 10, \"type\": \"0x0C\"}"), std::string::npos) << json;
  EXPECT_NE(json.find("{\"x\": 10, \"y\": 30, \"type\": \"0x88\"}"), std::string::npos) << json;
  std::string svg = ReadFileText(dir + "/out.svg");
  // Only the file name is expected, without the folder, so the SVG finds the picture as long as
  // both lie side by side.
  EXPECT_NE(svg.find("href=\"out.png\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("width=\"20\" height=\"10\""), std::string::npos) << svg;
  // The coordinates are those given to mkeps. The frame starts at 5,5 but does not shift the path;
  // only the SVG's width and height follow the frame.
  EXPECT_NE(svg.find("d=\"M 10 10 L 50 10 L 50 30 C 40 35 20 35 10 30 Z\""), std::string::npos)
      << svg;
  // Arguments that cannot be used end with exit code 2, here a frame of two numbers and below a
  // scaling option without a frame.
  EXPECT_EQ(ExitCode(FILTERHOST_PATH,
                     {"import", dir + "/in.eps", "-o", dir + "/x.png", "--frame", "1,2"}),
            2);
  EXPECT_EQ(ExitCode(FILTERHOST_PATH,
                     {"import", dir + "/in.eps", "-o", dir + "/x.png", "--scale-to-frame"}),
            2)
      << "no frame to scale to";
}

// Paths are the system's bytes, taken as they are: mkeps and filterhost
// write into a folder named in the ANSI code page and into a path as long
// as Windows' ANSI calls take, every file whole and nothing else beside.
TEST(FilterhostEps, WritesIntoFoldersOfTheCodePageAndPathsOfTheLongestLength) {
  TempFolder folder;
  const std::string dir = folder.Folder();
  // The second name is made to measure for image.png, the longest of the file names used here, so
  // the other files fit into the folder as well.
  for (const std::string& name : {kCodePageFolderName, NameForLongestPath(dir, "image.png")}) {
    const std::string out = dir + "/" + name;
    ASSERT_TRUE(MakeFolder(out)) << out;
    ASSERT_EQ(ExitCode(MKEPS_PATH, {"--pattern", "6x4", "--clip-oval", "-o", out + "/in.eps"}), 0);
    ProgramOptions options;
    options.errorIntoOutput = true;
    ProgramRun run = RunProgram(FILTERHOST_PATH,
                                {"import", out + "/in.eps", "-o", out + "/image.png", "--extra",
                                 out + "/x.json", "--clip", out + "/x.svg"},
                                options);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("wrote " + out + "/image.png: 6 x 4"), std::string::npos) << run.out;
    // The whole listing is compared rather than single files looked up, so a temporary file left
    // behind fails the test too.
    EXPECT_EQ(FolderNames(out),
              (std::vector<std::string>{"image.png", "in.eps", "x.json", "x.svg"}));
    RgbImage image;
    std::string error;
    EXPECT_TRUE(ReadPng(out + "/image.png", &image, &error)) << error;
    EXPECT_NE(ReadFileText(out + "/x.svg").find("href=\"image.png\""), std::string::npos);
  }
}

// The host's temporary folder in a folder named in the ANSI code page: the
// filter writes the DOS EPS file's preview there and the host's TIFF filter
// reads it back, and the folder goes again.
TEST(FilterhostEps, TheTemporaryFolderMayLieInAFolderOfTheCodePage) {
  TempFolder folder;
  const std::string dir = folder.Folder() + "/" + kCodePageFolderName;
  ASSERT_TRUE(MakeFolder(dir)) << dir;
  ASSERT_EQ(ExitCode(MKEPS_PATH, {"--pattern", "6x4", "--depth", "8", "--tiff-preview", "-o",
                                  dir + "/dos.eps"}),
            0);
  ProgramOptions options;
  options.errorIntoOutput = true;
  options.environment = {"TMPDIR=" + dir, "TMP=" + dir};  // Linux's name, Windows' name
  ProgramRun run =
      RunProgram(FILTERHOST_PATH,
                 {"import", dir + "/dos.eps", "--preview", "-o", dir + "/preview.png"}, options);
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("wrote " + dir + "/preview.png: 6 x 4, the preview"), std::string::npos)
      << run.out;
  // Only the input and the result may remain. The preview's temporary files were created under
  // this same folder, so any that were not removed would show up here.
  EXPECT_EQ(FolderNames(dir), (std::vector<std::string>{"dos.eps", "preview.png"}));
}

// An image file through mkeps and filterhost comes back pixel for pixel.
TEST(FilterhostEps, ImageFilesRoundTripThroughMkepsAndTheFilter) {
  TempFolder folder;
  const std::string dir = folder.Folder();
  RgbImage source;
  source.width = 5;
  source.height = 3;
  // No value wraps, as the last pixel is 238, 241, 196. The three components follow different
  // formulas, so swapped colours or pixels in the wrong order change the data.
  for (int i = 0; i < 15; ++i)
    source.pixels.insert(source.pixels.end(), {uint8_t(i * 17), uint8_t(255 - i), uint8_t(i * i)});
  std::string error;
  ASSERT_TRUE(WritePng(dir + "/source.png", source, &error)) << error;
  {
    // The block around the stream closes and flushes the file before mkeps opens it. Binary mode
    // keeps Windows from turning newline bytes into CR LF. The 45 bytes written are 5 x 3 pixels
    // of 3 bytes.
    std::ofstream ppm(dir + "/source.ppm", std::ios::binary);
    ppm << "P6\n5 3\n255\n";
    ppm.write(reinterpret_cast<const char*>(source.pixels.data()), 45);
  }
  for (const char* input : {"source.png", "source.ppm"}) {
    for (const char* layout : {"endpagesetup", "note", "imagedata"}) {
      std::string name = std::string(input) + " " + layout;
      // An odd number of hex digits per line makes line ends fall between the two digits of a
      // byte, which the reader has to bridge. The ASSERT stops the test here, because otherwise
      // the x.eps of the previous round would be imported.
      ASSERT_EQ(ExitCode(MKEPS_PATH, {"--from", dir + "/" + input, "--depth", "24", "--hex-line",
                                      "9", "--layout", layout, "-o", dir + "/x.eps"}),
                0)
          << name;
      ASSERT_EQ(ExitCode(FILTERHOST_PATH, {"import", dir + "/x.eps", "-o", dir + "/x.png"}), 0)
          << name;
      RgbImage back;
      ASSERT_TRUE(ReadPng(dir + "/x.png", &back, &error)) << error;
      EXPECT_EQ(back.width, 5) << name;
      EXPECT_EQ(back.height, 3) << name;
      EXPECT_EQ(back.pixels, source.pixels) << name;
    }
  }
}

// The clipping path of a file whose bounding box lies elsewhere on the page
// comes back in the pixels it was given, whether the box is the image and
// a point around it or any other box.
TEST(FilterhostEps, TheClippingPathFollowsTheBoundingBox) {
  TempFolder folder;
  const std::string dir = folder.Folder();
  // The first box measures 25 x 19 points, which at 72 DPI is the 23 x 17 pixel image with one
  // point around it. The second has no such relation to the image, so the path cannot be placed by
  // assuming that margin.
  for (const char* box : {"100,200,125,219", "-40,-30,500,400"}) {
    ASSERT_EQ(ExitCode(MKEPS_PATH, {"--pattern", "23x17", "--dpi", "72", "--bbox", box, "--clip",
                                    "m 2 3 L 20 3 L 20 14 z", "-o", dir + "/x.eps"}),
              0)
        << box;
    ASSERT_EQ(ExitCode(FILTERHOST_PATH, {"import", dir + "/x.eps", "-o", dir + "/x.png", "--extra",
                                         dir + "/x.json"}),
              0)
        << box;
    std::string json = ReadFileText(dir + "/x.json");
    for (const char* point :
         {"{\"x\": 2, \"y\": 3, \"type\": \"0x0C\"}", "{\"x\": 20, \"y\": 3, \"type\": \"0x44\"}",
          "{\"x\": 20, \"y\": 14, \"type\": \"0x48\"}"})
      EXPECT_NE(json.find(point), std::string::npos) << box << ": " << point << " in " << json;
  }
}

// Failures whose status says little are explained: image data that ended
// early, with the rows that arrived,
TEST(FilterhostEps, ExplainsFailuresTheStatusDoesNotTell) {
  TempFolder folder;
  const std::string dir = folder.Folder();
  // Ten rows of 4 pixels, one row of hex digits per line.
  ASSERT_EQ(ExitCode(MKEPS_PATH, {"--pattern", "4x10", "--depth", "24", "--hex-line", "24",
                                  "--tiff-preview", "-o", dir + "/whole.eps"}),
            0);
  std::string whole = ReadFileText(dir + "/whole.eps");
  // The hex digits start right behind this marker line, so its position is the base for counting
  // rows in the cut below.
  size_t data = whole.find("@cc load @BMP\n");
  ASSERT_NE(data, std::string::npos);
  // A row is 4 pixels of 3 bytes, 24 digits and a newline, so 4 * 25 keeps four whole rows and the
  // 10 digits more are a started fifth, which must not be counted. The unnamed stream is closed at
  // the end of the statement, before the program reads the file.
  std::ofstream(dir + "/cut.eps", std::ios::binary)
      << whole.substr(0, data + strlen("@cc load @BMP\n") + 4 * 25 + 10);
  std::string cut = Printed(FILTERHOST_PATH, {"import", dir + "/cut.eps", "-o", dir + "/cut.png"});
  EXPECT_NE(cut.find("note: the image data ended early: 4 of the 10 rows arrived"),
            std::string::npos)
      << cut;
  // The frame takes in rows 0 to 5, and none of them is expected to have arrived although four
  // rows of the image did. The note has to count the rows of the frame, not those of the file.
  cut = Printed(FILTERHOST_PATH,
                {"import", dir + "/cut.eps", "-o", dir + "/cut.png", "--frame", "0,0,3,5"});
  EXPECT_NE(cut.find("note: the image data ended early: 0 rows of the frame arrived"),
            std::string::npos)
      << cut;
}

// and a temporary folder whose paths do not fit the filter's path buffer.
TEST(FilterhostEps, ExplainsTemporaryPathsTooLongForTheFilter) {
  TempFolder folder;
  const std::string dir = folder.Folder();
  ASSERT_EQ(ExitCode(MKEPS_PATH, {"--pattern", "4x10", "--depth", "24", "--tiff-preview", "-o",
                                  dir + "/whole.eps"}),
            0);
  // At 240 bytes the name is still short enough for the file system to create, but together with
  // the folder before it and a file name behind it the path no longer fits into 260 bytes.
  std::string deep = dir + "/" + std::string(240, 'd');
  ASSERT_TRUE(std::filesystem::create_directory(deep));
  std::string preview = Printed(
      FILTERHOST_PATH, {"import", dir + "/whole.eps", "--preview", "-o", dir + "/preview.png"},
      {"TMPDIR=" + deep});
  EXPECT_NE(preview.find("CmdGetInfo: failed"), std::string::npos) << preview;
  EXPECT_NE(preview.find("too long for the 260-byte path buffer of the filter"), std::string::npos)
      << preview;
}

// A 300 DPI file opens as 300 DPI, imported as the image and as the preview.
TEST(FilterhostEps, PngFilesStateTheResolution) {
  TempFolder folder;
  const std::string dir = folder.Folder();
  ASSERT_EQ(ExitCode(MKEPS_PATH, {"--pattern", "60x40", "--depth", "8", "--dpi", "300",
                                  "--tiff-preview", "-o", dir + "/dos.eps"}),
            0);
  for (const char* preview : {"", "--preview"}) {
    std::vector<std::string> args = {"import", dir + "/dos.eps", "-o", dir + "/dos.png"};
    // The option is added only when there is one, since an empty string would still reach the
    // program as an argument of its own.
    if (*preview) args.push_back(preview);
    ASSERT_EQ(ExitCode(FILTERHOST_PATH, args), 0) << preview;
    PngHeader header = ReadPngHeader(dir + "/dos.png");
    // PNG stores the resolution as whole pixels per metre: 300 / 0.0254 is 11811.02, rounded to
    // 11811.
    EXPECT_EQ(header.dotsPerMetreX, 11811) << preview;
    EXPECT_EQ(header.dotsPerMetreY, 11811) << preview;
  }
}

// Line art of 1200 DPI, 20000 x 10000 pixels: a result far larger than an
// RGB copy in memory would allow comes back whole, at one bit per pixel and
// at the file's resolution.
TEST(FilterhostEps, LargeOneBitImagesStayOneBitAtTheirResolution) {
  TempFolder folder;
  const std::string dir = folder.Folder();
  // As RGB these 200 million pixels would take 600 MB; at one bit each a row is 2500 bytes and the
  // image 25 MB.
  ASSERT_EQ(ExitCode(MKEPS_PATH, {"--pattern", "20000x10000", "--depth", "1", "--dpi", "1200",
                                  "--hex-line", "0", "-o", dir + "/art.eps"}),
            0);
  ASSERT_EQ(ExitCode(FILTERHOST_PATH, {"import", dir + "/art.eps", "-o", dir + "/art.png"}), 0);
  // The checks need only the header's fields, so the test itself does not have to hold the decoded
  // pixels.
  PngHeader header = ReadPngHeader(dir + "/art.png");
  EXPECT_EQ(header.width, 20000u);
  EXPECT_EQ(header.height, 10000u);
  EXPECT_EQ(header.bitDepth, 1);
  EXPECT_EQ(header.colourType, 3) << "black and white from the filter's palette";
  // 1200 DPI divided by 0.0254 is 47244.09 pixels per metre, stored as 47244.
  EXPECT_EQ(header.dotsPerMetreX, 47244);
  EXPECT_EQ(header.dotsPerMetreY, 47244);
}

}  // namespace
