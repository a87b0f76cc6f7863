// SPDX-License-Identifier: GPL-2.0-or-later
// A host filter that notes what it is handed at every call (the whole
// record, the file its path names) and passes the call on.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "host/host_filter.h"
#include "preview_fixtures.h"

struct SeenCall {
  std::string operation;
  FilterRecord record;  // a copy as the call began
  std::string path;
  bool fileExists = false;
  Bytes fileBytes;
};

class SpyFilter : public HostFilter {
 public:
  SpyFilter(std::unique_ptr<HostFilter> inner, std::vector<SeenCall>* seen)
      : inner_(std::move(inner)), seen_(seen) {}
  int Info(FilterRecord& record) override { return Note("Info", record)->Info(record); }
  int Import(FilterRecord& record) override { return Note("Import", record)->Import(record); }
  int Release(FilterRecord& record) override { return Note("Release", record)->Release(record); }

 private:
  HostFilter* Note(const char* operation, const FilterRecord& record);

  std::unique_ptr<HostFilter> inner_;
  std::vector<SeenCall>* seen_;
};

// Answers the info request with the given palette fields, and nothing else.
class PaletteAnswer : public HostFilter {
 public:
  PaletteAnswer(int32_t paletteSize, Bytes palette, bool nullPalette)
      : size_(paletteSize), palette_(std::move(palette)), null_(nullPalette) {}
  int Info(FilterRecord& record) override;
  int Import(FilterRecord&) override { return 0; }
  int Release(FilterRecord& record) override;

 private:
  int32_t size_;
  Bytes palette_;
  bool null_;
  std::unique_ptr<uint8_t[]> block_;  // exactly the palette's bytes
};
