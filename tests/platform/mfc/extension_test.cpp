// SPDX-License-Identifier: GPL-2.0-or-later
#include "mfc_fixture.h"

// The window system tests' module, which this program links as a second
// module with resources.
extern "C" HMODULE UiTestModule();

namespace {

// The window system test module has dialog 100 and string 100, which the
// class library finds only while that module is registered.
class ResourceSearch : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(AfxInitExtensionModule(other, UiTestModule())); }
  void TearDown() override { AfxTermExtensionModule(other); }
  AFX_EXTENSION_MODULE other = {};
};

TEST_F(ResourceSearch, FindsResourcesOfRegisteredModulesOnly) {
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(100), RT_DIALOG), nullptr);
  new CDynLinkLibrary(other);
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(100), RT_DIALOG), UiTestModule());
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(300), RT_DIALOG), MfcTestExtension()->hModule);
  AfxTermExtensionModule(other);
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(100), RT_DIALOG), nullptr);
}

// String 100 is in both modules. The other module registers first; the
// class library's test module registers again after it.
TEST_F(ResourceSearch, FirstRegisteredWinsUnlessItIsASystemLibrary) {
  const struct {
    BOOL system;
    const char* found;
  } cases[] = {{FALSE, "Item %d"}, {TRUE, "Class library item"}};
  for (const auto& c : cases) {
    AfxTermExtensionModule(*MfcTestExtension());
    new CDynLinkLibrary(other, c.system);
    ASSERT_TRUE(AfxInitExtensionModule(*MfcTestExtension(), MfcTestExtension()->hModule));
    new CDynLinkLibrary(*MfcTestExtension());
    CString text;
    EXPECT_TRUE(text.LoadString(100));
    EXPECT_EQ(text, c.found) << c.system;
    AfxTermExtensionModule(other);
  }
}

TEST(ExtensionModule, RefusesANullModule) {
  AFX_EXTENSION_MODULE state = {};
  EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
  EXPECT_FALSE(state.bInitialized);
}

TEST(MessageBoxTest, ShowsTheStringOfTheIdOrNothing) {
  Win32ClearMessageBoxes();
  EXPECT_EQ(AfxMessageBox(302), IDOK);
  EXPECT_EQ(AfxMessageBox(399), 0);
  ASSERT_EQ(Win32MessageBoxCount(), 1);
  char text[64], caption[16];
  UINT type = 99;
  Win32GetMessageBox(0, text, sizeof text, caption, sizeof caption, &type);
  EXPECT_STREQ(text, "Something went wrong");
  EXPECT_EQ(type, (UINT)MB_OK);
  Win32ClearMessageBoxes();
}

}  // namespace
