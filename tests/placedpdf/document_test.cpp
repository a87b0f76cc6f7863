// SPDX-License-Identifier: GPL-2.0-or-later
// Paths, documents and pages: opening, failures of the open, passwords,
// permissions and page handles.
#include <sys/stat.h>

#include <fstream>

#include "library_test.h"
#include "pdf_fixtures.h"

namespace {

// Opens whole, damaged and encrypted PDF files through the library's C interface and checks the
// errors, page counts, permissions and handles that result. The helpers write the files into a
// temporary folder, and OpenFile returns the document together with the error of the open. Other
// library calls that may raise run inside InFrame, which returns the raised error, or 0 if there
// was none. Callbacks for protected files take their password from a global and leave their
// results in two others, so a test sets these before it opens a file. The library's own counts
// show whether a handle was left behind.
class DocumentTest : public LibraryTest {
 protected:
  // The name comes from the page count alone, so a second call with the same count in one test
  // writes the same path again.
  std::string HandFile(int pageCount) {
    std::vector<HandPage> pages(pageCount);
    const std::string file = folder_.Path("pages" + std::to_string(pageCount) + ".pdf");
    WriteHandPdf(file, pages);
    return file;
  }

  // The owner password is always "owner" and the file has two pages. With an empty user password
  // the document opens without asking anyone, yet its restrictions still apply.
  std::string Encrypted(const std::string& user, bool allowPrint) {
    const std::string plain = HandFile(2);
    const std::string file =
        folder_.Path("locked-" + user + (allowPrint ? "" : "-noprint") + ".pdf");
    QpdfEncrypt(plain, file, user, "owner", allowPrint);
    return file;
  }

  TempFolder folder_;
};

// The count starts at -1, which no document has, so a call that raises also fails the caller's
// comparison.
int32_t PageCount(PdfDocument document) {
  int32_t count = -1;
  EXPECT_EQ(InFrame([&] { count = PDDocGetNumPages(document); }), 0);
  return count;
}

TEST_F(DocumentTest, OpenFailuresRaiseTheirErrors) {
  const std::string empty = folder_.Path("empty.pdf");
  // Creating the stream creates the file; as nothing is written, it has no bytes at all.
  std::ofstream(empty).close();
  const std::string text = folder_.Path("text.pdf");
  std::ofstream(text) << "This is a letter, not a PDF file.\n";
  const std::string damaged = folder_.Path("damaged.pdf");
  std::ofstream(damaged) << "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ngarbage\n";
  // Here 2000 bytes come before the header and the file no longer counts as a PDF, while the 500
  // bytes of the next test are accepted.
  const std::string late = folder_.Path("late.pdf");
  std::ofstream(late) << std::string(2000, ' ') << "%PDF-1.4\n";
  struct Row {
    std::string file;
    int32_t error;
  } rows[] = {{folder_.Path("missing.pdf"), PdfErrFileNotFound},
              {folder_.Path("missing/deeper.pdf"), PdfErrFileNotFound},
              {folder_.Path(""), PdfErrFileRead},
              {empty, PdfErrNotPdf},
              {text, PdfErrNotPdf},
              {late, PdfErrNotPdf},
              {damaged, PdfErrDamaged}};
  for (const Row& row : rows) {
    Opened opened = OpenFile(row.file);
    EXPECT_EQ(opened.error, row.error) << row.file;
    EXPECT_EQ(opened.document, nullptr);
    EXPECT_EQ(PlacedTestGetCounts().documents, 0);
  }
}

TEST_F(DocumentTest, HeaderAfterOtherBytesStillOpens) {
  const std::string plain = HandFile(1);
  std::ifstream in(plain, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string prefixed = folder_.Path("prefixed.pdf");
  // The prefix moves the whole PDF by 500 bytes, so offsets stored in it no longer count from the
  // start of the file. Binary mode keeps Windows from writing each newline as two bytes.
  std::ofstream(prefixed, std::ios::binary) << std::string(500, '\n') << bytes;
  Opened opened = OpenFile(prefixed);
  EXPECT_EQ(opened.error, 0);
  EXPECT_EQ(PageCount(opened.document), 1);
  CloseFile(opened);
}

TEST_F(DocumentTest, PathsNeedAName) {
  EXPECT_EQ(ASPathFromPlatformPath(nullptr), nullptr);
  EXPECT_EQ(ASPathFromPlatformPath(""), nullptr);
  // Making a path from nothing returns null without raising, so a caller that passes the result on
  // unchecked learns of it here, as an error of the open.
  EXPECT_EQ(InFrame([] { PDDocOpen(nullptr, nullptr, nullptr, 1); }), PdfErrBadParameter);
}

TEST_F(DocumentTest, PageCountsOfDocuments) {
  const std::string cairo = folder_.Path("cairo.pdf");
  WriteCairoPdf(cairo, std::vector<CairoPage>(4));
  struct Row {
    std::string file;
    int32_t pages;
  } rows[] = {{HandFile(1), 1}, {HandFile(3), 3}, {cairo, 4}};
  for (const Row& row : rows) {
    Opened opened = OpenFile(row.file);
    ASSERT_EQ(opened.error, 0) << row.file;
    EXPECT_EQ(PageCount(opened.document), row.pages) << row.file;
    CloseFile(opened);
  }
}

TEST_F(DocumentTest, PagesOutsideTheDocumentAreRefused) {
  Opened opened = OpenFile(HandFile(3));
  ASSERT_EQ(opened.error, 0);
  // Valid indexes are 0 to 2, so -1 and 3 are the nearest ones outside.
  for (const int32_t index : {-1, 3, 1000, INT32_MIN}) {
    PdfPage page = nullptr;
    EXPECT_EQ(InFrame([&] { page = PDDocAcquirePage(opened.document, index); }), PdfErrPageRange)
        << index;
    EXPECT_EQ(page, nullptr);
  }
  EXPECT_EQ(PlacedTestGetCounts().pages, 0);
  CloseFile(opened);
}

TEST_F(DocumentTest, PageOutlivesItsClosedDocument) {
  Opened opened = OpenFile(HandFile(2));
  PdfPage page = nullptr;
  ASSERT_EQ(InFrame([&] { page = PDDocAcquirePage(opened.document, 1); }), 0);
  // The page must stay usable after its document is closed, until its own release, which has to
  // succeed as well.
  CloseFile(opened);
  PdfFixedRect box{};
  EXPECT_EQ(InFrame([&] { PDPageGetCropBox(page, &box); }), 0);
  EXPECT_EQ(box.right, 612 * PdfFixedOne);
  EXPECT_EQ(InFrame([&] { PDPageRelease(page); }), 0);
}

TEST_F(DocumentTest, ReleasedHandlesAreRefused) {
  Opened opened = OpenFile(HandFile(1));
  PdfPage page = nullptr;
  ASSERT_EQ(InFrame([&] { page = PDDocAcquirePage(opened.document, 0); }), 0);
  EXPECT_EQ(InFrame([&] { PDPageRelease(page); }), 0);
  // A handle is good for one release. The second must be recognised as stale and raise, and so
  // must calls on the closed document below.
  EXPECT_EQ(InFrame([&] { PDPageRelease(page); }), PdfErrBadParameter);
  PdfDocument document = opened.document;
  CloseFile(opened);
  EXPECT_EQ(InFrame([&] { PDDocClose(document); }), PdfErrBadParameter);
  EXPECT_EQ(InFrame([&] { PDDocGetNumPages(document); }), PdfErrBadParameter);
  // Null is accepted without an error, unlike a stale handle, so clean-up code may pass on a
  // handle it never received.
  EXPECT_EQ(InFrame([] { PDDocClose(nullptr); }), 0);
  EXPECT_EQ(InFrame([] { PDPageRelease(nullptr); }), 0);
}

TEST_F(DocumentTest, ArmedNullOpenLeavesNothingOpen) {
  // Makes the open return null without raising, so an error of 0 alone does not prove that there
  // is a document.
  PlacedTestFailCallNull("PDDocOpen", 1);
  Opened opened = OpenFile(HandFile(1));
  EXPECT_EQ(opened.error, 0);
  EXPECT_EQ(opened.document, nullptr);
  EXPECT_EQ(PlacedTestGetCounts().documents, 0);
}

// The authorisation callback of these tests: tries the password of the row.
const char* g_password = nullptr;
// Counts the callback's calls; a test that checks it sets it to 0 first, since it keeps its value
// between opens.
int g_asked = 0;
int32_t g_granted = 0;

// Answers yes as soon as any permission is granted, even if not all that were asked for; g_granted
// keeps the exact set for the test. The document can already be used here, although the open has
// not returned yet.
PdfBool PLACEDPDF_PROC AuthoriseWithPassword(PdfDocument document) {
  ++g_asked;
  g_granted = PDDocAuthorize(document, PdfPermOpen | PdfPermPrint | PdfPermCopy, g_password);
  return g_granted != 0;
}

// The answer alone must not unlock anything: without a successful PDDocAuthorize the open ends in
// PdfErrPassword.
PdfBool PLACEDPDF_PROC AnswerYesWithoutPassword(PdfDocument) {
  ++g_asked;
  return 1;
}

// ASRaise does not return, hence no return value. The error leaves through the running open and
// reaches the frame around it unchanged.
PdfBool PLACEDPDF_PROC RaiseFromCallback(PdfDocument) {
  ++g_asked;
  ASRaise(PdfErrorCode(0, 42));
}

// Takes the document away in the middle of its own open. The open has to notice that despite the
// yes, and raise PdfErrBadParameter.
PdfBool PLACEDPDF_PROC CloseFromCallback(PdfDocument document) {
  ++g_asked;
  PDDocClose(document);
  return 1;
}

TEST_F(DocumentTest, ProtectedDocumentAsksTheCallbackOnce) {
  const std::string locked = Encrypted("secret", true);
  struct Row {
    const char* name;
    PdfAuthProc callback;
    const char* password;
    int32_t error;
    int asked;
  } rows[] = {
      {"user password", AuthoriseWithPassword, "secret", 0, 1},
      {"owner password", AuthoriseWithPassword, "owner", 0, 1},
      {"wrong password", AuthoriseWithPassword, "wrong", PdfErrPassword, 1},
      {"empty password", AuthoriseWithPassword, "", PdfErrPassword, 1},
      {"yes without authorising", AnswerYesWithoutPassword, nullptr, PdfErrPassword, 1},
      {"no callback", nullptr, nullptr, PdfErrPassword, 0},
      {"callback raises", RaiseFromCallback, nullptr, PdfErrorCode(0, 42), 1},
      {"callback closes the document", CloseFromCallback, nullptr, PdfErrBadParameter, 1},
  };
  for (const Row& row : rows) {
    g_password = row.password;
    g_asked = 0;
    Opened opened = OpenFile(locked, row.callback);
    EXPECT_EQ(opened.error, row.error) << row.name;
    // A wrong password is not asked for again: the callback runs once whatever it answers.
    EXPECT_EQ(g_asked, row.asked) << row.name;
    if (opened.document) {
      EXPECT_EQ(PageCount(opened.document), 2) << row.name;
      CloseFile(opened);
    }
    EXPECT_EQ(PlacedTestGetCounts().documents, 0) << row.name;
    // A depth of 0 shows that the frames were unwound too, even in the row where the callback
    // raises through the open.
    EXPECT_EQ(PlacedTestGetCounts().frameDepth, 0) << row.name;
  }
}

TEST_F(DocumentTest, PasswordsBeyondAsciiOpenAsTyped) {
  const std::string plain = HandFile(2);
  for (const int bits : {128, 256}) {
    const std::string file = folder_.Path("accent" + std::to_string(bits) + ".pdf");
    QpdfEncrypt(plain, file, "caf\xc3\xa9", "owner", true, bits);
    g_password = "caf\xc3\xa9";
    Opened opened = OpenFile(file, AuthoriseWithPassword);
    EXPECT_EQ(opened.error, 0) << bits;
    EXPECT_EQ(PageCount(opened.document), 2) << bits;
    CloseFile(opened);
    // The same word without its accent must fail, which shows that the accented letter is not
    // simply dropped on the way.
    g_password = "cafe";
    EXPECT_EQ(OpenFile(file, AuthoriseWithPassword).error, PdfErrPassword) << bits;
  }
}

// The engine gets at most the bytes a revision uses: 127 for AES-256, 32 for
// AES-128 and RC4. Longer passwords used to overrun the engine's stack.
TEST_F(DocumentTest, PasswordsOfAnyLengthAreCutToWhatTheirRevisionUses) {
  std::string typed;
  // Gives 300 printable characters from '!' to 'z', repeating after 90, so every shorter password
  // is a beginning of the longer ones.
  for (int i = 0; i < 300; ++i) typed += static_cast<char>('!' + i % 90);
  const std::string plain = HandFile(2);
  struct Kind {
    int bits;
    size_t used;
  } kinds[] = {{256, 127}, {128, 32}, {40, 32}};
  for (const Kind& kind : kinds) {
    const std::string shortFile = folder_.Path("short" + std::to_string(kind.bits) + ".pdf");
    const std::string longFile = folder_.Path("long" + std::to_string(kind.bits) + ".pdf");
    QpdfEncrypt(plain, shortFile, typed.substr(0, 6), "owner", true, kind.bits);
    // The longest password the revision knows: longer ones typed start with it.
    QpdfEncrypt(plain, longFile, typed.substr(0, kind.used), "owner", true, kind.bits);
    // Length 6 fits the short file exactly, 127 and 128 lie on either side of the AES-256 limit,
    // and the rest are far beyond every limit.
    for (const size_t length : {6, 127, 128, 140, 300}) {
      const std::string right = typed.substr(0, length);
      const std::string wrong(length, 'x');
      struct Row {
        const std::string& file;
        const std::string& password;
        bool opens;
      } rows[] = {{shortFile, right, length == 6},
                  {longFile, right, length >= kind.used},
                  {longFile, wrong, false},
                  {shortFile, wrong, false}};
      for (const Row& row : rows) {
        // Only the pointer is stored, so the string has to live until OpenFile returns, because
        // the callback reads it during the open.
        g_password = row.password.c_str();
        Opened opened = OpenFile(row.file, AuthoriseWithPassword);
        // With 256 bits, 140 typed bytes are cut to 127 and match the long file, while 6 bytes do
        // not. The short file opens with exactly 6 bytes only, since cutting 127 bytes to 32 still
        // leaves too many.
        EXPECT_EQ(opened.error, row.opens ? 0 : PdfErrPassword)
            << kind.bits << " bits, " << length << " bytes";
        if (opened.document) CloseFile(opened);
        EXPECT_EQ(PlacedTestGetCounts().documents, 0);
      }
    }
  }
}

TEST_F(DocumentTest, PasswordGrantsTheDocumentsPermissions) {
  const std::string noPrint = Encrypted("secret", false);
  struct Row {
    const char* password;
    int32_t granted;
    int32_t check;
  } rows[] = {{"secret", PdfPermOpen | PdfPermCopy, PdfErrPermission},
              {"owner", PdfPermOpen | PdfPermPrint | PdfPermCopy, 0}};
  for (const Row& row : rows) {
    g_password = row.password;
    Opened opened = OpenFile(noPrint, AuthoriseWithPassword);
    ASSERT_EQ(opened.error, 0) << row.password;
    EXPECT_EQ(g_granted, row.granted) << row.password;
    EXPECT_EQ(InFrame([&] { PDDocCheckPermission(opened.document, 0x15); }), row.check)
        << row.password;
    CloseFile(opened);
  }
}

TEST_F(DocumentTest, OwnerOnlyProtectionOpensWithoutAskingButForbidsPrinting) {
  const std::string noPrint = Encrypted("", false);
  g_asked = 0;
  Opened opened = OpenFile(noPrint, AuthoriseWithPassword);
  ASSERT_EQ(opened.error, 0);
  EXPECT_EQ(g_asked, 0);
  const int32_t error = InFrame([&] { PDDocCheckPermission(opened.document, 0x15); });
  EXPECT_EQ(error, PdfErrPermission);
  EXPECT_EQ(PdfErrorSystem(error), 3);
  EXPECT_EQ(PdfErrorNumber(error), 40);
  // Copying alone is still allowed; the owner's password lifts the rest.
  EXPECT_EQ(InFrame([&] { PDDocCheckPermission(opened.document, PdfPermCopy); }), 0);
  int32_t granted = 0;
  // Authorising works on an open document too and widens what it allows: the check that raised
  // above passes afterwards.
  EXPECT_EQ(InFrame([&] { granted = PDDocAuthorize(opened.document, 0x15, "owner"); }), 0);
  EXPECT_EQ(granted, 0x15);
  EXPECT_EQ(InFrame([&] { PDDocCheckPermission(opened.document, 0x15); }), 0);
  CloseFile(opened);
}

TEST_F(DocumentTest, PlainDocumentGrantsEverything) {
  Opened opened = OpenFile(HandFile(1));
  int32_t answer = 0;
  EXPECT_EQ(InFrame([&] { answer = PDDocCheckPermission(opened.document, 0x15); }), 0);
  EXPECT_EQ(answer, 0x15);
  // Without protection any password will do, and the answer includes the permission to open
  // although only printing was asked for.
  EXPECT_EQ(InFrame([&] { answer = PDDocAuthorize(opened.document, PdfPermPrint, "any"); }), 0);
  EXPECT_EQ(answer, PdfPermOpen | PdfPermPrint);
  CloseFile(opened);
}

}  // namespace
