// SPDX-License-Identifier: GPL-2.0-or-later
// Reads dialog templates. Every field is checked against the end of the
// resource; strings are UTF-16, made narrow as the A functions need them.
#include "dialog_template.h"

#include <string.h>

#include "window_internal.h"

namespace win32 {

namespace {

// A cursor over the resource whose failure sticks: after a read that does not fit, further numbers
// come back as 0, so callers can read several fields and check ok() once. offset_ never passes
// size_, which keeps size_ - offset_ from wrapping.
class Reader {
 public:
  Reader(const BYTE* bytes, size_t size) : bytes_(bytes), size_(size) {}

  bool ok() const { return ok_; }

  WORD Word() {
    WORD value = 0;
    Take(&value, sizeof value);
    return value;
  }

  DWORD Dword() {
    DWORD value = 0;
    Take(&value, sizeof value);
    return value;
  }

  BYTE Byte() {
    BYTE value = 0;
    Take(&value, sizeof value);
    return value;
  }

  SHORT Short() { return (SHORT)Word(); }

  void AlignToDword() {
    // Rounds up to a multiple of four counted from the start of the template: 5 becomes 8, and 8
    // stays 8.
    size_t aligned = (offset_ + 3) & ~(size_t)3;
    if (aligned > size_) ok_ = false;
    offset_ = aligned > size_ ? size_ : aligned;
  }

  std::string WideString() {
    std::string text;
    // A failed read clears ok_, so a string without its terminator ends at the end of the data and
    // counts as a failure.
    for (WORD c = Word(); ok_ && c != 0; c = Word()) text += NarrowChar(c);
    return text;
  }

  // A string, or an ordinal after 0xFFFF; an ordinal comes back as 0 text.
  std::string StringOrOrdinal(WORD* ordinal) {
    *ordinal = 0;
    // The first word decides: 0 is an empty string, 0xFFFF announces an ordinal, and anything else
    // is already the first character.
    WORD first = Word();
    if (first == 0xFFFF) {
      *ordinal = Word();
      return std::string();
    }
    std::string text;
    for (WORD c = first; ok_ && c != 0; c = Word()) text += NarrowChar(c);
    return text;
  }

  const BYTE* Skip(size_t count) {
    // Compared with what remains, since adding the count to the offset could overflow.
    if (count > size_ - offset_) {
      ok_ = false;
      return nullptr;
    }
    const BYTE* start = bytes_ + offset_;
    offset_ += count;
    return start;
  }

 private:
  // On failure the output is left alone, so the callers' initial 0 is what they return. The bytes
  // are copied because a field may lie at an unaligned address.
  void Take(void* out, size_t count) {
    if (!ok_ || count > size_ - offset_) {
      ok_ = false;
      return;
    }
    memcpy(out, bytes_ + offset_, count);
    offset_ += count;
  }

  const BYTE* bytes_;
  size_t size_;
  size_t offset_ = 0;
  bool ok_ = true;
};

const char* SystemClassName(WORD atom) {
  switch (atom) {
    case 0x80:
      return "Button";
    case 0x81:
      return "Edit";
    case 0x82:
      return "Static";
    case 0x83:
      return "ListBox";
    case 0x84:
      return "ScrollBar";
    case 0x85:
      return "ComboBox";
  }
  return nullptr;
}

bool ReadItem(Reader& in, bool extended, DialogItem* item) {
  in.AlignToDword();
  // The two formats store the style and the extended style in opposite orders, and only the
  // extended one has a help id and a 32-bit control id.
  if (extended) {
    item->helpId = in.Dword();
    item->exStyle = in.Dword();
    item->style = in.Dword();
  } else {
    item->style = in.Dword();
    item->exStyle = in.Dword();
  }
  item->x = in.Short();
  item->y = in.Short();
  item->cx = in.Short();
  item->cy = in.Short();
  item->id = extended ? (int)in.Dword() : (int)in.Word();
  WORD atom;
  item->className = in.StringOrOrdinal(&atom);
  if (atom) {
    const char* name = SystemClassName(atom);
    // An unknown class ordinal rejects the whole template, not just this control.
    if (!name) return false;
    item->className = name;
  }
  // Text given as an ordinal is accepted, but its number is dropped and the text stays empty.
  item->text = in.StringOrOrdinal(&atom);
  item->creationSize = in.Word();
  // Points into the resource without a copy, so the resource bytes must outlive the item.
  item->creationData = item->creationSize ? in.Skip(item->creationSize) : nullptr;
  return in.ok();
}

void ReadHeader(Reader& in, DialogTemplate* dialog, WORD* count) {
  WORD version = in.Word(), signature = in.Word();
  // A plain template begins with its style, so these two words are then its low and high halves,
  // joined again below: 0x00C8 and 0x90C8 give 0x90C800C8.
  dialog->extended = version == 1 && signature == 0xFFFF;
  if (dialog->extended) {
    dialog->helpId = in.Dword();
    dialog->exStyle = in.Dword();
    dialog->style = in.Dword();
  } else {
    dialog->style = MAKELONG(version, signature);
    dialog->exStyle = in.Dword();
  }
  *count = in.Word();
  dialog->x = in.Short();
  dialog->y = in.Short();
  dialog->cx = in.Short();
  dialog->cy = in.Short();
}

bool ReadFont(Reader& in, DialogTemplate* dialog) {
  // Without DS_SETFONT the font fields are absent, and reading them would consume the start of the
  // first item.
  if (!(dialog->style & DS_SETFONT)) return true;
  dialog->pointSize = in.Word();
  if (dialog->extended) {
    in.Word();  // weight
    in.Byte();  // italic
    in.Byte();  // character set
  }
  dialog->face = in.WideString();
  return in.ok();
}

}  // namespace

// Items are appended and fields overwritten as they are read, so pass a fresh DialogTemplate and
// ignore its contents after a false return.
bool ParseDialogTemplate(const BYTE* bytes, size_t size, DialogTemplate* dialog) {
  if (!bytes) return false;
  Reader in(bytes, size);
  WORD count = 0;
  ReadHeader(in, dialog, &count);
  WORD ordinal = 0;
  std::string menu = in.StringOrOrdinal(&ordinal);
  // A menu is refused whether it is given by name or by ordinal; a dialog class is accepted by
  // name only.
  if (!menu.empty() || ordinal) return false;
  dialog->className = in.StringOrOrdinal(&ordinal);
  if (ordinal) return false;
  dialog->title = in.WideString();
  if (!in.ok() || !ReadFont(in, dialog)) return false;
  // A count larger than the data can hold ends at the first item that does not fit. A count of 0
  // gives a dialog without controls.
  for (WORD i = 0; i < count; i++) {
    DialogItem item;
    if (!ReadItem(in, dialog->extended, &item)) return false;
    dialog->items.push_back(item);
  }
  return true;
}

}  // namespace win32
