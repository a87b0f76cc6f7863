// SPDX-License-Identifier: GPL-2.0-or-later
// What the processor running the program offers beyond the base instruction
// set, asked once. Code for SSSE3 or AVX2 lives in files of its own, built
// for that set, and runs only after this check has said yes.
#pragma once

struct ProcessorFeatures {
  bool ssse3;
  // AVX2 with POPCNT. The check of AVX2 also asks whether the system saves
  // the wide registers, which a processor emulator or an old kernel may not
  // do.
  bool avx2;
};

inline ProcessorFeatures CheckProcessor() {
  __builtin_cpu_init();
  const bool ssse3 = __builtin_cpu_supports("ssse3");
  return {ssse3, ssse3 && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")};
}

inline const ProcessorFeatures& Processor() {
  static const ProcessorFeatures features = CheckProcessor();
  return features;
}
