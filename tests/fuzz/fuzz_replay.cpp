// SPDX-License-Identifier: GPL-2.0-or-later
// Runs a fuzz target without the fuzzing engine, as a regression test:
//   NAME [--seeds] [PATH...]     the target's seeds, then every file named
//                                and every file in a folder named
//   NAME --write-seeds FOLDER    writes the seeds into the folder as files,
//                                a corpus for the engine to start from
// A finding aborts, as under the engine; otherwise the count of inputs run
// is printed.
#include <dirent.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The regular files of the folder, sorted by name.
bool FilesIn(const std::string& folder, std::vector<std::string>* files) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  while (dirent* entry = readdir(dir)) {
    std::string path = folder + "/" + entry->d_name;
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) files->push_back(path);
  }
  closedir(dir);
  std::sort(files->begin(), files->end());
  return true;
}

bool ReadFile(const std::string& path, Bytes* bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

void Run(const Bytes& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

// Runs the file, or every file in the folder.
bool RunPath(const std::string& path, int* count) {
  std::vector<std::string> files;
  if (!IsFolder(path))
    files.push_back(path);
  else if (!FilesIn(path, &files))
    return false;
  for (const std::string& name : files) {
    Bytes input;
    if (!ReadFile(name, &input)) {
      fprintf(stderr, "cannot read %s\n", name.c_str());
      return false;
    }
    Run(input);
    ++*count;
  }
  return true;
}

int WriteSeeds(const std::string& folder) {
  std::vector<Bytes> seeds = FuzzSeeds();
  for (size_t i = 0; i < seeds.size(); ++i) {
    std::string path = folder + "/seed-" + std::to_string(i);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(seeds[i].data()), std::streamsize(seeds[i].size()));
    if (!file) {
      fprintf(stderr, "cannot write %s\n", path.c_str());
      return 2;
    }
  }
  printf("%zu seeds written\n", seeds.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && strcmp(argv[1], "--write-seeds") == 0) return WriteSeeds(argv[2]);
  int count = 0;
  for (int k = 1; k < argc; ++k) {
    if (strcmp(argv[k], "--seeds") == 0) {
      for (const Bytes& seed : FuzzSeeds()) {
        Run(seed);
        ++count;
      }
    } else if (!RunPath(argv[k], &count)) {
      fprintf(stderr, "cannot replay %s\n", argv[k]);
      return 2;
    }
  }
  printf("%d inputs replayed\n", count);
  return 0;
}
