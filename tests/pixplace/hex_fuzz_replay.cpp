// Runs the hex fuzz target without the fuzzing engine: on the files named,
// such as inputs a fuzzing run saved, or else on a fixed set of inputs made
// here from one seed, with digits of both cases, line ends of every kind and
// any other byte value between them.
#include <stdio.h>

#include <fstream>
#include <iterator>
#include <random>

#include "hex_differential.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size);

namespace {

Bytes MadeInput(std::mt19937& rng) {
  static const char kText[] = "0123456789ABCDEFabcdef0123456789\r\n\f \t";
  Bytes input = {uint8_t(rng()), uint8_t(rng()), uint8_t(rng() % 4)};
  size_t length = rng() % 1500;
  uint32_t junk = rng() % 40;
  for (size_t k = 0; k < length; ++k)
    input.push_back(rng() % 256 < junk ? uint8_t(rng()) : uint8_t(kText[rng() % 32]));
  return input;
}

int RunFiles(int count, char** paths) {
  for (int k = 0; k < count; ++k) {
    std::ifstream file(paths[k], std::ios::binary);
    if (!file) {
      fprintf(stderr, "cannot read %s\n", paths[k]);
      return 2;
    }
    Bytes input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return RunFiles(argc - 1, argv + 1);
  std::mt19937 rng(1);
  const int kInputs = 4000;
  for (int k = 0; k < kInputs; ++k) {
    Bytes input = MadeInput(rng);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  printf("%d inputs read alike\n", kInputs);
  return 0;
}
