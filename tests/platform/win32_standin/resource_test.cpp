// SPDX-License-Identifier: GPL-2.0-or-later
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "temp_folder.h"
#include "windows.h"

namespace {

// Loads a small test library and checks that it registers as a module, that its resources and
// strings can be found, and that its resource section equals the compiled image. While it loads
// and unloads, the library calls TestModuleEvent at the end of these tests, which records each
// event in g_events and answers an attach with g_acceptAttach. Both are globals, so the fixture
// resets them before each test. Open and Close bracket the library's life.
struct ModuleEvent {
  HINSTANCE module;
  DWORD reason;
};
std::vector<ModuleEvent> g_events;
// The answer to the next attach; a test must set it before Open, since the attach happens during
// loading.
BOOL g_acceptAttach = TRUE;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The bare file name, without the directory that TEST_MODULE_PATH carries.
const char* kModuleName = "libwin32_test_module.so";

class TestModule : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    g_acceptAttach = TRUE;
  }
  // Unloads the library even when a failed assertion has ended the test early.
  void TearDown() override { Close(); }

  // The attach has already been recorded when dlopen returns. A failed assertion here only leaves
  // Open, not the test, and a refused attach leaves module_ null, so tests check module_
  // themselves.
  void Open() {
    library_ = dlopen(TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
    module_ = GetModuleHandleA(kModuleName);
  }
  // May be called twice, since TearDown calls it again after a test has done so. module_ keeps its
  // old value, which lets a test try the handle after unloading.
  void Close() {
    if (library_) dlclose(library_);
    library_ = nullptr;
  }

  // Takes a resource through find, load, lock and size. The length comes from SizeofResource, so
  // zero bytes inside the data survive; the marker texts tell a resource not found from one that
  // cannot be loaded.
  std::string Resource(LPCSTR type, LPCSTR name, WORD language) {
    HRSRC found = FindResourceExA(module_, type, name, language);
    if (!found) return "<none>";
    const char* bytes = (const char*)LockResource(LoadResource(module_, found));
    return bytes ? std::string(bytes, SizeofResource(module_, found)) : "<unloadable>";
  }

  void* library_ = nullptr;
  HMODULE module_ = nullptr;
};

TEST_F(TestModule, LoadAttachesAndUnloadDetaches) {
  // The counter is not reset between tests, so only its change means anything.
  DWORD refused = Win32RefusedAttaches();
  Open();
  EXPECT_EQ(Win32RefusedAttaches(), refused);
  ASSERT_NE(module_, nullptr);
  ASSERT_EQ(g_events.size(), 1u);
  EXPECT_EQ(g_events[0].module, module_);
  EXPECT_EQ(g_events[0].reason, (DWORD)DLL_PROCESS_ATTACH);
  EXPECT_EQ(GetModuleHandleA(TEST_MODULE_PATH), module_);
  EXPECT_EQ(GetModuleHandleA("LIBWIN32_TEST_MODULE.SO"), module_);
  EXPECT_EQ(Win32ModuleFromAddress(module_), module_);
  // Registering a module that is already known gives back the same handle and sends no second
  // attach.
  EXPECT_EQ(Win32RegisterModule(module_, nullptr), module_);
  EXPECT_EQ(g_events.size(), 1u);

  Close();
  ASSERT_EQ(g_events.size(), 2u);
  EXPECT_EQ(g_events[1].module, module_);
  EXPECT_EQ(g_events[1].reason, (DWORD)DLL_PROCESS_DETACH);
  EXPECT_EQ(GetModuleHandleA(kModuleName), nullptr);
  // The old handle must find nothing once the module is gone.
  EXPECT_EQ(FindResourceA(module_, MAKEINTRESOURCEA(7), RT_RCDATA), nullptr);
}

// A refused attach does not make dlopen fail: the library stays loaded but unregistered. It gets
// its detach at once, so the later unload must not send another.
TEST_F(TestModule, RefusedAttachIsDetachedAndNotRegistered) {
  g_acceptAttach = FALSE;
  DWORD refused = Win32RefusedAttaches();
  Open();
  EXPECT_EQ(module_, nullptr);
  EXPECT_EQ(Win32RefusedAttaches(), refused + 1);
  ASSERT_EQ(g_events.size(), 2u);
  EXPECT_EQ(g_events[0].reason, (DWORD)DLL_PROCESS_ATTACH);
  EXPECT_EQ(g_events[1].reason, (DWORD)DLL_PROCESS_DETACH);
  Close();
  EXPECT_EQ(g_events.size(), 2u);
}

TEST_F(TestModule, ResourcesAreFoundLoadedAndMeasured) {
  Open();
  ASSERT_NE(module_, nullptr);
  const WORD german = MAKELANGID(7, 1), english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  // A name may be a number, "#" with digits, or text in either case. A specific language is not
  // replaced by an unrelated one, so German finds no IEFLT entry, while neutral settles for
  // English where entry 2 has both.
  struct Case {
    LPCSTR type, name;
    WORD language;
    std::string expected;
  } cases[] = {
      {RT_RCDATA, MAKEINTRESOURCEA(7), LANG_NEUTRAL, std::string("\1\0\2\0\3\0abc", 9)},
      {RT_RCDATA, "#7", LANG_NEUTRAL, std::string("\1\0\2\0\3\0abc", 9)},
      {RT_RCDATA, "NamedData", LANG_NEUTRAL, "named"},
      {MAKEINTRESOURCEA(10), "NAMEDDATA", english, "named"},
      {"IEFLT", MAKEINTRESOURCEA(1), english, std::string("FLT\0\6\0\0\0payload", 15)},
      {"ieflt", "#1", LANG_NEUTRAL, std::string("FLT\0\6\0\0\0payload", 15)},
      {"IEFLT", MAKEINTRESOURCEA(1), german, "<none>"},
      {RT_RCDATA, MAKEINTRESOURCEA(2), german, "deutsch"},
      {RT_RCDATA, MAKEINTRESOURCEA(2), english, "english"},
      {RT_RCDATA, MAKEINTRESOURCEA(2), LANG_NEUTRAL, "english"},
      {RT_RCDATA, MAKEINTRESOURCEA(3), LANG_NEUTRAL, "neutral"},
      {RT_RCDATA, MAKEINTRESOURCEA(8), LANG_NEUTRAL, "<none>"},
      {RT_RCDATA, "#x", LANG_NEUTRAL, "<none>"},
      {RT_DIALOG, MAKEINTRESOURCEA(7), LANG_NEUTRAL, "<none>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Resource(c.type, c.name, c.language), c.expected)
        << (IS_INTRESOURCE(c.name) ? "" : c.name) << " " << c.language;

  // A valid resource with a null module must fail, and so must a valid module with a null
  // resource.
  HRSRC data = FindResourceA(module_, MAKEINTRESOURCEA(7), RT_RCDATA);
  EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(7), RT_RCDATA), nullptr);
  EXPECT_EQ(LoadResource(nullptr, data), nullptr);
  EXPECT_EQ(SizeofResource(nullptr, data), 0u);
  EXPECT_EQ(LoadResource(module_, nullptr), nullptr);
}

// String tables hold 16 strings to a block, numbered id / 16 + 1: ids 15 and 16 fall in blocks 1
// and 2, and 14125 is slot 13 of block 883. An id with no string gives length 0 and an empty
// buffer, whether or not its block exists.
TEST_F(TestModule, StringsComeFromTheirBlocks) {
  Open();
  ASSERT_NE(module_, nullptr);
  struct Case {
    UINT id;
    int size;
    int expectedLength;
    const char* expected;
  } cases[] = {
      {14125, 64, 23, "Selected Page: %d of %d"},
      {14126, 64, 7, "Page %d"},
      {1, 64, 3, "One"},
      {15, 64, 7, "Fifteen"},
      {16, 64, 7, "Sixteen"},
      {20, 64, 6, "caf\xe9 ?"},
      {14125, 5, 4, "Sele"},
      {14125, 1, 0, ""},
      {21, 64, 0, ""},
      {2, 64, 0, ""},
      {17, 64, 0, ""},
      {5000, 64, 0, ""},
      {0x10001, 64, 3, "One"},  // only the low 16 bits of the id count
  };
  for (const Case& c : cases) {
    char buffer[64];
    memset(buffer, 'G', sizeof buffer);
    EXPECT_EQ(LoadStringA(module_, c.id, buffer, c.size), c.expectedLength) << c.id;
    EXPECT_STREQ(buffer, c.expected) << c.id;
    // The first byte after the stated size must keep its fill; with size 64 that byte would lie
    // outside the array.
    if (c.size < 64) {
      EXPECT_EQ(buffer[c.size], 'G') << c.id;
    }
  }
  char untouched = 'G';
  // With size 0 there is no room even for a terminator, so the call answers -1 and writes nothing.
  EXPECT_EQ(LoadStringA(module_, 1, &untouched, 0), -1);
  EXPECT_EQ(untouched, 'G');
}

TEST(Module, ProgramWithoutResourcesRegistersWithNone) {
  // Any address inside the program identifies it; this function merely provides one.
  const void* inProgram = reinterpret_cast<const void*>(&ReadFile);
  HMODULE self = Win32RegisterModule(inProgram, nullptr);
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(Win32ModuleFromAddress(inProgram), self);
  EXPECT_EQ(FindResourceA(self, MAKEINTRESOURCEA(1), RT_STRING), nullptr);
  char buffer[8] = "x";
  EXPECT_EQ(LoadStringA(self, 1, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  // After this the same address must no longer lead to a module.
  Win32UnregisterModule(self);
  EXPECT_EQ(Win32ModuleFromAddress(inProgram), nullptr);
}

// The section linked into the library is the compiled .res image, byte for
// byte, so any tool can take the resources back out of the built file.
TEST(ResourceSection, ObjcopyGivesBackTheResImage) {
  TempFolder folder;
  std::string out = folder.Path("rsrc_roundtrip.res");
  ProgramRun objcopy =
      RunProgram(OBJCOPY_PATH, {"-O", "binary", "--only-section=.rsrc", TEST_MODULE_PATH, out});
  ASSERT_EQ(objcopy.exitCode, 0) << objcopy.err;
  std::string expected = ReadFile(TEST_RES_FILE);
  // 32 bytes is no more than the empty entry that opens a .res file. The check also keeps two
  // unreadable files from passing as equal.
  EXPECT_GT(expected.size(), 32u);
  EXPECT_EQ(ReadFile(out), expected);
}

}  // namespace

// Exported with C linkage so that the library, loaded at run time, can find it by name in the test
// program.
extern "C" __attribute__((visibility("default"))) BOOL TestModuleEvent(HINSTANCE module,
                                                                       DWORD reason) {
  g_events.push_back(ModuleEvent{module, reason});
  // Only an attach can be refused; other reasons are just recorded.
  return reason == DLL_PROCESS_ATTACH ? g_acceptAttach : TRUE;
}
