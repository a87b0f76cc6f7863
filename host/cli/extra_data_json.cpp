/*
 * Renders the extra data of an import as a JSON object put together by hand. The helpers each
 * return a finished fragment, and ExtraDataJson joins them in a fixed key order. Nothing needs
 * escaping, because the only strings inserted are hex digits and the flag names spelled here.
 */
#include "extra_data_json.h"

#include <stdio.h>

namespace {

// Pads with zeros to at least digits places, so Hex(5, 2) gives 0x05; a 32-bit value needs 11
// bytes with its terminator.
std::string Hex(uint32_t value, int digits) {
  char text[16];
  snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

std::string HexBytes(const std::vector<uint8_t>& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

// A bit without an entry in the table is left out here and shows only in the hex flags value; no
// known bit gives [].
std::string FlagNames(uint32_t flags) {
  const struct {
    uint32_t flag;
    const char* name;
  } names[] = {
      {ExtraBlock, "ExtraBlock"}, {ExtraClipPath, "ExtraClipPath"}, {ExtraBlockV7, "ExtraBlockV7"}};
  std::string text;
  for (const auto& n : names) {
    if (!(flags & n.flag)) continue;
    text += text.empty() ? "" : ", ";
    text += std::string("\"") + n.name + "\"";
  }
  return "[" + text + "]";
}

std::string PathJson(const ExtraDataView& view) {
  if (!view.hasPath) return "null";
  std::string text =
      "{\n    \"points\": " + std::to_string(view.path.size()) + ",\n    \"nodes\": [";
  for (size_t i = 0; i < view.path.size(); ++i) {
    const ClipNode& node = view.path[i];
    text += i ? ",\n      " : "\n      ";
    text += "{\"x\": " + std::to_string(node.x) + ", \"y\": " + std::to_string(node.y) +
            ", \"type\": \"" + Hex(node.type, 2) + "\"}";
  }
  // An empty node list closes on the same line as its opening bracket.
  return text + (view.path.empty() ? "]\n  }" : "\n    ]\n  }");
}

}  // namespace

std::string ExtraDataJson(const ExtraDataView* view) {
  if (!view) return "{\n  \"attached\": false\n}\n";
  return "{\n  \"attached\": true,\n  \"size\": " + std::to_string(view->size) +
         ",\n  \"version\": " + std::to_string(view->version) + ",\n  \"flags\": \"" +
         Hex(view->flags, 8) + "\",\n  \"flagNames\": " + FlagNames(view->flags) +
         ",\n  \"blockSize\": " + std::to_string(view->block.size()) + ",\n  \"block\": \"" +
         HexBytes(view->block) + "\",\n  \"path\": " + PathJson(*view) + "\n}\n";
}
