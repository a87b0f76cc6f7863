// SPDX-License-Identifier: GPL-2.0-or-later
// C locales whose decimal separator is a comma, as a host sets one with
// setlocale(LC_ALL, name) to follow its user's settings; the filters share
// the C library with it and must write and read numbers as before.
#pragma once

#include <gtest/gtest.h>
#include <locale.h>
#include <string.h>

#include <string>
#include <vector>

// Named as each target's C library names them. scripts/bootstrap generates
// the Linux one.
inline std::vector<std::string> CommaLocales() {
#ifdef _WIN32
  return {"German_Germany.1252", "French_France.1252"};
#else
  return {"de_DE.UTF-8"};
#endif
}

// Sets the C locale for as long as it lives, then the one before it again.
class ScopedLocale {
 public:
  explicit ScopedLocale(const std::string& name) : before_(setlocale(LC_ALL, nullptr)) {
    set_ = setlocale(LC_ALL, name.c_str()) != nullptr;
  }
  ~ScopedLocale() { setlocale(LC_ALL, before_.c_str()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  // The locale was set and writes a comma where C writes a point.
  bool WritesCommas() const { return set_ && strcmp(localeconv()->decimal_point, ",") == 0; }

 private:
  std::string before_;
  bool set_ = false;
};

// Calls check(name) under each comma locale; one that cannot be set fails
// the test.
template <typename Check>
void InEachCommaLocale(const Check& check) {
  for (const std::string& name : CommaLocales()) {
    ScopedLocale locale(name);
    ASSERT_TRUE(locale.WritesCommas())
        << name << " cannot be set (scripts/bootstrap makes the Linux one)";
    check(name);
  }
}

// Calls check(name) under "C", then under each comma locale.
template <typename Check>
void InCAndCommaLocales(const Check& check) {
  check(std::string("C"));
  InEachCommaLocale(check);
}
