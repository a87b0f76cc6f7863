// SPDX-License-Identifier: GPL-2.0-or-later
#include "dsc_edit.h"

#include <math.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

// Rewrites PostScript as a stream of lines. Feed cuts chunks into lines and joins those split
// between chunks, Line and HeaderLine append the edited text to a buffer, and Flush hands that to
// the sink once it is large enough. Header rules hold up to %%EndComments, then the page rules.
// Finish must come last, or the buffered end is lost.
bool StartsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

// Points rounded to thousandths, so that a size like 612.0000001 stays 612.
double Thousandths(double points) { return nearbyint(points * 1000) / 1000; }

// With a decimal point whatever the C library's locale: a host may have set
// one that writes a comma. Sizes are below 32,768 points, so the text fits.
std::string Number(double points) {
  char text[32];
  auto [end, error] =
      std::to_chars(text, text + sizeof text, Thousandths(points), std::chars_format::fixed, 3);
  if (error != std::errc()) return "0";
  std::string number(text, end);
  // Three decimals are always written, so trimming stops at the point at the latest: 612.500
  // becomes 612.5, and 100.000 becomes 100. and then 100.
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number;
}

// Boxes start at the origin, so the larger width and height suffice: 612 x 792 and 792 x 612 give
// 792 x 792.
PageBox Union(const std::vector<PageBox>& pages) {
  PageBox all{0, 0};
  for (const PageBox& page : pages) {
    all = {std::max(all.width, page.width), std::max(all.height, page.height)};
  }
  return all;
}

}  // namespace

std::string BoundingBoxLine(const char* keyword, PageBox box) {
  // Rounding to thousandths before ceil keeps 612.0000001 at 612 instead of 613, while 612.5 still
  // becomes 613.
  return std::string(keyword) + " 0 0 " + Number(ceil(Thousandths(box.width))) + " " +
         Number(ceil(Thousandths(box.height))) + "\n";
}

std::string HiResBoundingBoxLine(PageBox box) {
  return "%%HiResBoundingBox: 0 0 " + Number(box.width) + " " + Number(box.height) + "\n";
}

DscEditor::DscEditor(std::vector<PageBox> pages, std::string entries, size_t piece, DscSink sink)
    : pages_(std::move(pages)),
      entries_(std::move(entries)),
      piece_(piece),
      sink_(std::move(sink)) {}

int32_t DscEditor::Feed(std::string_view chunk) {
  size_t start = 0;
  while (start < chunk.size()) {
    size_t end = chunk.find('\n', start);
    if (end == std::string_view::npos) {
      partLine_ += chunk.substr(start);
      break;
    }
    std::string_view rest = chunk.substr(start, end + 1 - start);
    if (partLine_.empty()) {
      Line(rest);
    } else {
      partLine_ += rest;
      Line(partLine_);
      partLine_.clear();
    }
    start = end + 1;
    // Checked only after a whole line, so that a piece never ends inside one.
    if (out_.size() >= piece_) {
      if (const int32_t error = Flush()) return error;
    }
  }
  return 0;
}

int32_t DscEditor::Finish() {
  if (!partLine_.empty()) Line(partLine_);
  partLine_.clear();
  return Flush();
}

void DscEditor::Line(std::string_view line) {
  if (inHeader_) return HeaderLine(line);
  if (StartsWith(line, "%%Page:")) {
    // A page has come before any setup section, so one is made here. Without entries none is
    // written, and later pages skip this because entriesPlaced_ is set.
    if (!entriesPlaced_ && !entries_.empty()) out_ += "%%BeginSetup\n" + entries_ + "%%EndSetup\n";
    entriesPlaced_ = true;
    ++page_;
  }
  if (StartsWith(line, "%%BeginPageSetup")) inPageSetup_ = true;
  if (StartsWith(line, "%%EndPageSetup")) inPageSetup_ = false;
  // Pages are counted in the order they arrive, whatever their labels say. A page beyond pages_
  // keeps the renderer's own box.
  if (inPageSetup_ && StartsWith(line, "%%PageBoundingBox:") && page_ >= 1 &&
      page_ <= static_cast<int>(pages_.size())) {
    out_ += BoundingBoxLine("%%PageBoundingBox:", pages_[page_ - 1]);
    return;
  }
  out_ += line;
  // Comes after the line is copied, so that the entries follow %%BeginSetup directly.
  if (!entriesPlaced_ && StartsWith(line, "%%BeginSetup")) {
    out_ += entries_;
    entriesPlaced_ = true;
  }
}

int32_t DscEditor::Flush() {
  if (out_.empty()) return 0;
  const int32_t error = sink_(out_);
  // Cleared even when the sink fails, so the same text is not handed out twice.
  out_.clear();
  return error;
}

void DscEditor::HeaderLine(std::string_view line) {
  // The renderer's own line is dropped, as a new one is written behind %%BoundingBox.
  if (StartsWith(line, "%%HiResBoundingBox:")) return;
  if (StartsWith(line, "%%BoundingBox:")) {
    out_ += BoundingBoxLine("%%BoundingBox:", Union(pages_)) + HiResBoundingBoxLine(Union(pages_));
    return;
  }
  out_ += line;
  if (StartsWith(line, "%%EndComments")) inHeader_ = false;
}
