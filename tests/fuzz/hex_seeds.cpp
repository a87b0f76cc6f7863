// SPDX-License-Identifier: GPL-2.0-or-later
// Seeds of the hex target: inputs made from one seed, with digits of both
// cases, line ends of every kind and any other byte value between them.
#include <random>

#include "fuzz_replay.h"

namespace {

constexpr int kSeedCount = 4000;

Bytes MadeInput(std::mt19937& rng) {
  static const char kText[] = "0123456789ABCDEFabcdef0123456789\r\n\f \t";
  Bytes input = {uint8_t(rng()), uint8_t(rng()), uint8_t(rng() % 4)};
  size_t length = rng() % 1500;
  uint32_t junk = rng() % 40;
  for (size_t k = 0; k < length; ++k)
    input.push_back(rng() % 256 < junk ? uint8_t(rng()) : uint8_t(kText[rng() % 32]));
  return input;
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
  std::mt19937 rng(1);
  std::vector<Bytes> seeds;
  for (int k = 0; k < kSeedCount; ++k) seeds.push_back(MadeInput(rng));
  return seeds;
}
