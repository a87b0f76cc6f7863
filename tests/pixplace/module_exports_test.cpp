// SPDX-License-Identifier: GPL-2.0-or-later
// The symbols the built pixplace.so shows to the dynamic loader. The
// Windows DLL's single export is checked from its headers by objdump.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(Module, ExportsNothingButTheEntryPoint) {
  void* module = dlopen(PIXPLACE_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  EXPECT_NE(dlsym(module, "FilterEntry"), nullptr);
  for (const char* name : {"g_version7", "g_planarImage", "g_widthPoints",
                           "_Z13ReadImageInfoP12FilterRecord", "_Z11ImportImageP12FilterRecord"})
    EXPECT_EQ(dlsym(module, name), nullptr) << name;
  dlclose(module);
}

}  // namespace
