// SPDX-License-Identifier: GPL-2.0-or-later
// The resources as the build put them into pageplace.so: the section is
// taken out of the built file with objcopy and read byte by byte.
#include <gtest/gtest.h>
#include <string.h>

#include <fstream>
#include <iterator>

#include "pdf_fixtures.h"
#include "res_file.h"

namespace {

// Find asks for this one language, so a resource stored under another language counts as missing.
const uint16_t kUsEnglish = 1033;
const uint16_t kDialogType = 5;
const uint16_t kStringType = 6;
const uint16_t kDialogInitType = 240;

// Class ordinals of the standard controls in a template.
const uint16_t kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kListBox = 0x83, kComboBox = 0x85;

// Each test reads the section anew into entries_. SetUp uses ASSERT, and a failed one there keeps
// the test body from running, so the tests can take entries_ as filled.
class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string res = scratch_.Path("pageplace.res");
    // The raw section is written to a temporary file, and a failing objcopy stops the test here
    // instead of showing up later as a parse error.
    ASSERT_EQ(RunProgram(OBJCOPY_PROGRAM,
                         {"-O", "binary", "--only-section=.rsrc", PAGEPLACE_LIBRARY, res})
                  .exitCode,
              0);
    std::ifstream in(res, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    std::string error;
    ASSERT_TRUE(ReadResFile(bytes, &entries_, &error)) << error;
  }

  const ResEntry* Find(const ResId& type, uint16_t name) const {
    return FindResEntry(entries_, type, name, kUsEnglish);
  }

  // A function that returns a value can't use ASSERT, so a missing or unreadable dialog is
  // recorded with EXPECT and the template comes back unfilled. The caller then carries on, and its
  // own checks add further failures.
  DialogTemplate Dialog(uint16_t id) const {
    DialogTemplate dialog;
    const ResEntry* entry = Find(ResNumber(kDialogType), id);
    EXPECT_NE(entry, nullptr) << "dialog " << id;
    if (entry) {
      EXPECT_TRUE(ReadDialogTemplate(entry->data, &dialog)) << "dialog " << id;
    }
    return dialog;
  }

  TempFolder scratch_;
  std::vector<ResEntry> entries_;
};

// The number is copied with memcpy because offsets such as 62, or 15 in the resolution list, are
// not aligned for T. It is read in the byte order of the machine running the test. Nothing checks
// the range here: the caller must have made sure that offset + sizeof(T) lies within the bytes.
template <class T>
T NumberAt(const std::vector<uint8_t>& bytes, size_t offset) {
  T value;
  memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST_F(Resources, DescriptorIs78BytesWithItsNumbersBehindThePattern) {
  const ResEntry* descriptor = Find(ResText("IEFLT"), 1);
  ASSERT_NE(descriptor, nullptr);
  const std::vector<uint8_t>& d = descriptor->data;
  // 4 + 4 + 20 + 28 + 6 bytes and four numbers of 4 bytes make 78. It must be an ASSERT, as the
  // fixed offsets below are read without another check.
  ASSERT_EQ(d.size(), 78u);
  EXPECT_EQ(std::string(d.begin(), d.begin() + 4), std::string("FLT\0", 4));
  EXPECT_EQ(NumberAt<uint32_t>(d, 4), 74u);
  // The explicit length keeps the zero bytes in the expected string: 15 characters and 5 zeros
  // fill the 20-byte field. Built from the literal alone, the string would end at the first zero
  // and the padding would go unchecked.
  EXPECT_EQ(std::string(d.begin() + 8, d.begin() + 28),
            std::string("ZOREVIVIZEZ - A\0\0\0\0\0", 20));
  EXPECT_EQ(std::string(d.begin() + 28, d.begin() + 56),
            std::string("Placeable Enhanced PDF Page\0", 28));
  EXPECT_EQ(std::string(d.begin() + 56, d.begin() + 62), std::string("*.PDF\0", 6));
  EXPECT_EQ(NumberAt<uint32_t>(d, 62), 1314u);
  EXPECT_EQ(NumberAt<uint32_t>(d, 66), 4096u);
  EXPECT_EQ(NumberAt<uint32_t>(d, 70), 0u);
  EXPECT_EQ(NumberAt<uint32_t>(d, 74), 0u);
}

// One control as the template must hold it. There is no field for the extended style, because
// ExpectItems demands 0 for every item.
struct ExpectedItem {
  int32_t id;
  uint16_t windowClass;
  const char* text;
  int16_t x, y, cx, cy;
  uint32_t style;
  uint32_t helpId;
};

// Items are compared by position, so the order in the template counts too. The ASSERT on the count
// keeps the index within both lists, but it leaves only this function and not the calling test.
void ExpectItems(const DialogTemplate& dialog, const std::vector<ExpectedItem>& expected) {
  ASSERT_EQ(dialog.items.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const DialogItem& item = dialog.items[i];
    const ExpectedItem& want = expected[i];
    // The labels share the id -1, so the trace gives the index as well to tell which item failed.
    SCOPED_TRACE("item " + std::to_string(i) + ", id " + std::to_string(want.id));
    EXPECT_EQ(item.id, want.id);
    EXPECT_TRUE(item.windowClass.Is(want.windowClass));
    EXPECT_EQ(item.text, want.text);
    EXPECT_EQ(item.x, want.x);
    EXPECT_EQ(item.y, want.y);
    EXPECT_EQ(item.cx, want.cx);
    EXPECT_EQ(item.cy, want.cy);
    EXPECT_EQ(item.style, want.style) << std::hex << item.style;
    EXPECT_EQ(item.exStyle, 0u);
    EXPECT_EQ(item.helpId, want.helpId) << std::hex << item.helpId;
  }
}

TEST_F(Resources, ImportDialogTemplate) {
  DialogTemplate dialog = Dialog(14125);
  EXPECT_TRUE(dialog.extended);
  EXPECT_EQ(dialog.style, 0x80C828C0u) << std::hex << dialog.style;
  EXPECT_EQ(dialog.exStyle, 0u);
  EXPECT_EQ(dialog.helpId, 0u);
  EXPECT_EQ(dialog.cx, 344);
  EXPECT_EQ(dialog.cy, 135);
  EXPECT_EQ(dialog.caption, "Import PDF");
  EXPECT_EQ(dialog.pointSize, 8);
  EXPECT_EQ(dialog.charset, 1);
  EXPECT_EQ(dialog.face, "MS Sans Serif");
  const char* intro =
      "This dialog imports PDF files in EPS form, which you can place and resize in your "
      "document.  A preview will be created to be displayed on screen.  Please select the page "
      "you wish to place:";
  // The low 16 bits of the two help ids repeat the control id: 0x03E9 is 1001 and 0x03EA is 1002.
  // A renumbered control therefore needs both values changed here.
  ExpectItems(dialog,
              {
                  {1, kButton, "OK", 232, 114, 50, 14, 0x50010001, 0},
                  {2, kButton, "Cancel", 287, 114, 50, 14, 0x50010000, 0},
                  {1001, kListBox, "", 7, 25, 330, 78, 0x50910311, 0xB70A03E9},
                  {-1, kStatic, "Preview Resolution:", 7, 114, 64, 12, 0x50020200, 0},
                  {1002, kComboBox, "", 71, 114, 58, 63, 0x50010003, 0xB70A03EA},
                  {-1, kStatic, intro, 7, 7, 330, 18, 0x50020000, 0},
                  {1003, kStatic, "Users will never see this text", 7, 105, 330, 8, 0x50020001, 0},
              });
}

TEST_F(Resources, PasswordDialogTemplate) {
  DialogTemplate dialog = Dialog(14126);
  // A template that is not extended has no place for help ids or a character set, so neither is
  // checked for the dialog, and the items are expected with help id 0.
  EXPECT_FALSE(dialog.extended);
  EXPECT_EQ(dialog.style, 0x80C808C0u) << std::hex << dialog.style;
  EXPECT_EQ(dialog.exStyle, 0u);
  EXPECT_EQ(dialog.cx, 229);
  EXPECT_EQ(dialog.cy, 47);
  EXPECT_EQ(dialog.caption, "Dialog");
  EXPECT_EQ(dialog.pointSize, 8);
  EXPECT_EQ(dialog.face, "MS Sans Serif");
  ExpectItems(dialog, {
                          {1005, kEdit, "", 7, 21, 160, 14, 0x508100A0, 0},
                          {1, kButton, "OK", 172, 7, 50, 14, 0x50010001, 0},
                          {2, kButton, "Cancel", 172, 24, 50, 14, 0x50010000, 0},
                          {-1, kStatic, "Enter the password required to open this document", 7, 10,
                           161, 8, 0x50020000, 0},
                      });
}

// Entries of control id, message, length and text, up to a zero id.
TEST_F(Resources, ResolutionListFillsTheComboBoxInOrder) {
  // The list is stored under the same id as the import dialog, whose combo box has the id 1002
  // expected below.
  const ResEntry* init = Find(ResNumber(kDialogInitType), 14125);
  ASSERT_NE(init, nullptr);
  const std::vector<uint8_t>& d = init->data;
  std::vector<std::string> texts;
  size_t at = 0;
  // The loop ends at the zero id or when fewer than two bytes are left, so the id itself is never
  // read past the end.
  while (at + 2 <= d.size() && NumberAt<uint16_t>(d, at) != 0) {
    ASSERT_LE(at + 8, d.size());
    EXPECT_EQ(NumberAt<uint16_t>(d, at), 1002);
    EXPECT_EQ(NumberAt<uint16_t>(d, at + 2), 0x403) << "combo box addition";
    // The length covers the text and its closing zero. "72 DPI" has 6 characters and length 7, so
    // the next entry starts at 0 + 8 + 7 = 15, and the one after it at 30.
    uint32_t length = NumberAt<uint32_t>(d, at + 4);
    ASSERT_LE(at + 8 + length, d.size());
    texts.emplace_back(reinterpret_cast<const char*>(d.data() + at + 8));
    EXPECT_EQ(texts.back().size() + 1, length);
    at += 8 + length;
  }
  // InfoSize in page_sizes.cpp lists its resolutions in this same order, so a change to one list
  // has to be made in the other.
  EXPECT_EQ(texts, (std::vector<std::string>{"72 DPI", "96 DPI", "120 DPI", "300 DPI"}));
}

TEST_F(Resources, StringTable) {
  // The ids straddle two blocks: 14125 to 14127 are the last three strings of one block and 14128
  // is the first of the next.
  const struct {
    uint16_t id;
    const char* text;
  } strings[] = {{14125, "Selected Page: %d of %d"},
                 {14126, "Page %d"},
                 {14127, "That is not the correct password"},
                 {14128, "You do not have permission to place this document"}};
  for (const auto& s : strings) {
    // Strings are stored in blocks of 16, numbered from 1. 14125 / 16 is 882, which gives block
    // 883, while 14128 / 16 is 883 and gives block 884.
    const ResEntry* block = Find(ResNumber(kStringType), static_cast<uint16_t>(s.id / 16 + 1));
    ASSERT_NE(block, nullptr) << s.id;
    std::string text;
    EXPECT_TRUE(ReadStringTableEntry(block->data, s.id, &text)) << s.id;
    EXPECT_EQ(text, s.text) << s.id;
  }
}

}  // namespace
