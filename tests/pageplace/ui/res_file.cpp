// SPDX-License-Identifier: GPL-2.0-or-later
#include "res_file.h"

#include <string.h>

namespace {

// A cursor over little-endian bytes that refuses to read past the end.
class Reader {
 public:
  // Holds a reference, so the bytes must outlive the reader. A copy has its own position, which
  // lets ReadHeader look ahead without moving the original.
  Reader(const std::vector<uint8_t>& bytes, size_t offset = 0) : bytes_(bytes), at_(offset) {}

  // On failure neither the value nor the position changes. Copying with memcpy allows fields at
  // odd addresses.
  template <class T>
  bool Take(T* value) {
    // AlignTo can leave at_ past the end, and the first test keeps the subtraction from wrapping:
    // with 6 bytes and at_ at 8, 6 - 8 would become a huge size.
    if (at_ > bytes_.size() || bytes_.size() - at_ < sizeof(T)) return false;
    memcpy(value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }

  // A zero-terminated UTF-16 text; characters above 0xFF become '?'.
  bool TakeText(std::string* text) {
    text->clear();
    for (uint16_t c; Take(&c);) {
      if (c == 0) return true;
      text->push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    }
    return false;
  }

  // 0xFFFF and a number, or a text.
  bool TakeId(ResId* id) {
    uint16_t first;
    if (!Take(&first)) return false;
    if (first == 0xFFFF) {
      id->isNumber = true;
      return Take(&id->number);
    }
    // The word just read is already the first character of the text, or its terminator, so step
    // back and read it again.
    at_ -= sizeof first;
    id->isNumber = false;
    return TakeText(&id->text);
  }

  // Menu and class of a template: 0 for none, else an id.
  bool TakeOptionalId(ResId* id) {
    uint16_t first;
    if (!Take(&first)) return false;
    if (first == 0) return true;
    at_ -= sizeof first;
    return TakeId(id);
  }

  // Rounds up, 5 to 8 while 8 stays. It counts from the start of the vector, not from where this
  // reader began.
  void AlignTo(size_t boundary) { at_ = (at_ + boundary - 1) / boundary * boundary; }
  size_t At() const { return at_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_;
};

// Extended items put the help id first and swap the two styles.
bool ReadItem(Reader& in, bool extended, DialogItem* item) {
  in.AlignTo(4);
  bool read = extended ? in.Take(&item->helpId) && in.Take(&item->exStyle) && in.Take(&item->style)
                       : in.Take(&item->style) && in.Take(&item->exStyle);
  read = read && in.Take(&item->x) && in.Take(&item->y) && in.Take(&item->cx) && in.Take(&item->cy);
  if (extended) {
    read = read && in.Take(&item->id);
  } else {
    // The classic id has 16 bits and is sign-extended, so 0xFFFF becomes -1; the extended one has
    // 32.
    int16_t id = 0;
    read = read && in.Take(&id);
    item->id = id;
  }
  ResId title;
  uint16_t extraBytes;
  read = read && in.TakeId(&item->windowClass) && in.TakeId(&title) && in.Take(&extraBytes);
  item->text = title.isNumber ? "" : title.text;
  // Testing read first matters: after a failure extraBytes may be unset.
  for (uint16_t i = 0; read && i < extraBytes; ++i) {
    uint8_t skipped;
    read = in.Take(&skipped);
  }
  return read;
}

bool ReadHeader(Reader& in, DialogTemplate* dialog, uint16_t* itemCount) {
  uint16_t version, signature;
  Reader probe = in;
  dialog->extended =
      probe.Take(&version) && probe.Take(&signature) && version == 1 && signature == 0xFFFF;
  bool read = dialog->extended
                  ? in.Take(&version) && in.Take(&signature) && in.Take(&dialog->helpId) &&
                        in.Take(&dialog->exStyle) && in.Take(&dialog->style)
                  : in.Take(&dialog->style) && in.Take(&dialog->exStyle);
  // Read only to move past them; their lengths vary and the caption follows.
  ResId menu, windowClass;
  return read && in.Take(itemCount) && in.Take(&dialog->x) && in.Take(&dialog->y) &&
         in.Take(&dialog->cx) && in.Take(&dialog->cy) && in.TakeOptionalId(&menu) &&
         in.TakeOptionalId(&windowClass) && in.TakeText(&dialog->caption);
}

// Without the font bit in the style the template has no font fields, and the items follow the
// caption directly.
bool ReadFont(Reader& in, DialogTemplate* dialog) {
  const uint32_t kSetFont = 0x40;
  if (!(dialog->style & kSetFont)) return true;
  if (!in.Take(&dialog->pointSize)) return false;
  if (dialog->extended &&
      !(in.Take(&dialog->weight) && in.Take(&dialog->italic) && in.Take(&dialog->charset)))
    return false;
  return in.TakeText(&dialog->face);
}

}  // namespace

ResId ResNumber(uint16_t number) { return ResId{true, number, ""}; }
ResId ResText(const std::string& text) { return ResId{false, 0, text}; }

bool ReadResFile(const std::vector<uint8_t>& bytes, std::vector<ResEntry>* entries,
                 std::string* error) {
  entries->clear();
  size_t at = 0;
  while (at < bytes.size()) {
    Reader in(bytes, at);
    uint32_t dataSize, headerSize, dataVersion, version, characteristics;
    uint16_t memoryFlags;
    ResEntry entry;
    bool read = in.Take(&dataSize) && in.Take(&headerSize) && in.TakeId(&entry.type) &&
                in.TakeId(&entry.name);
    in.AlignTo(4);
    read = read && in.Take(&dataVersion) && in.Take(&memoryFlags) && in.Take(&entry.language) &&
           in.Take(&version) && in.Take(&characteristics);
    // The order of the tests keeps the subtractions from wrapping: at is below the size here, and
    // headerSize is known to fit before it is subtracted.
    if (!read || headerSize > bytes.size() - at || dataSize > bytes.size() - at - headerSize) {
      *error = "entry at byte " + std::to_string(at) + " does not fit the file";
      return false;
    }
    const uint8_t* data = bytes.data() + at + headerSize;
    entry.data.assign(data, data + dataSize);
    entries->push_back(std::move(entry));
    // Entries start on 4-byte boundaries: one at 32 with a 32-byte header and 5 bytes of data ends
    // at 69, so the next starts at 72. The last entry may lack its padding.
    at = (at + headerSize + dataSize + 3) / 4 * 4;
  }
  return true;
}

// The first match wins. The result points into entries, so it is valid only while that vector is
// unchanged; null when nothing matches.
const ResEntry* FindResEntry(const std::vector<ResEntry>& entries, const ResId& type, uint16_t name,
                             uint16_t language) {
  for (const ResEntry& entry : entries) {
    bool sameType = type.isNumber ? entry.type.Is(type.number) : entry.type.Is(type.text);
    if (sameType && entry.name.Is(name) && entry.language == language) return &entry;
  }
  return nullptr;
}

// Font fields the template lacks keep their previous values, so pass a fresh dialog. After a
// failure it may be partly filled.
bool ReadDialogTemplate(const std::vector<uint8_t>& bytes, DialogTemplate* dialog) {
  Reader in(bytes);
  uint16_t itemCount = 0;
  if (!ReadHeader(in, dialog, &itemCount) || !ReadFont(in, dialog)) return false;
  dialog->items.resize(itemCount);
  for (DialogItem& item : dialog->items)
    if (!ReadItem(in, dialog->extended, &item)) return false;
  return true;
}

// A block holds 16 strings, each a length and its characters without a terminator, so the earlier
// ones must be walked over. Id 35 is index 3 of block 3. A zero length yields an empty text and
// true.
bool ReadStringTableEntry(const std::vector<uint8_t>& block, uint16_t id, std::string* text) {
  Reader in(block);
  for (int index = 0; index < 16; ++index) {
    uint16_t length;
    if (!in.Take(&length)) return false;
    std::string entry;
    for (uint16_t i = 0; i < length; ++i) {
      uint16_t c;
      if (!in.Take(&c)) return false;
      entry.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    }
    if (index == id % 16) {
      *text = entry;
      return true;
    }
  }
  return false;
}
