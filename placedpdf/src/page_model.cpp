#include "page_model.h"

#include <ctype.h>

#include <memory>
#include <new>
#include <string>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-font.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>

namespace {

// The parser's complaints about damaged files are not ours to print.
void Silence() {
  static bool silenced = false;
  if (silenced) return;
  poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
  silenced = true;
}

const char* SubtypeOf(poppler::font_info::type_enum type) {
  using poppler::font_info;
  switch (type) {
    case font_info::type1:
    case font_info::type1c:
    case font_info::type1c_ot:
      return "Type1";
    case font_info::type3:
      return "Type3";
    case font_info::truetype:
    case font_info::truetype_ot:
      return "TrueType";
    case font_info::cid_type0:
    case font_info::cid_type0c:
    case font_info::cid_type0c_ot:
    case font_info::cid_truetype:
    case font_info::cid_truetype_ot:
      return "Type0";
    default:
      return nullptr;
  }
}

// A subset font is named "ABCDEF+Name".
std::string WithoutSubsetTag(const std::string& name) {
  if (name.size() < 8 || name[6] != '+') return name;
  for (int i = 0; i < 6; ++i) {
    if (!isupper(static_cast<unsigned char>(name[i]))) return name;
  }
  return name.substr(7);
}

// Null when password does not open the bytes, or without memory.
poppler::document* Load(GBytes* bytes, const char* password) {
  size_t size = 0;
  const char* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  if (size > INT32_MAX) return nullptr;
  poppler::document* model = nullptr;
  try {
    const std::string secret = password;
    model = poppler::document::load_from_raw_data(data, static_cast<int>(size), secret, secret);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  if (model && model->is_locked()) {
    delete model;
    return nullptr;
  }
  return model;
}

// The renderer tries a typed password in Latin-1 first, then as typed; the
// model takes the bytes as they are, so it is given both.
poppler::document* LoadWithLatin1(GBytes* bytes, const char* password) {
  gchar* latin1 = g_convert(password, -1, "ISO-8859-1", "UTF-8", nullptr, nullptr, nullptr);
  if (!latin1) return nullptr;
  poppler::document* model = Load(bytes, latin1);
  g_free(latin1);
  return model;
}

}  // namespace

poppler::document* OpenPageModel(GBytes* bytes, const char* password) {
  Silence();
  poppler::document* model = Load(bytes, password ? password : "");
  return model || !password ? model : LoadWithLatin1(bytes, password);
}

void ClosePageModel(poppler::document* model) { delete model; }

int PageRotation(const poppler::document* model, int index) {
  const std::unique_ptr<poppler::page> page(model->create_page(index));
  if (!page) return 0;
  switch (page->orientation()) {
    case poppler::page::landscape:
      return 90;
    case poppler::page::upside_down:
      return 180;
    case poppler::page::seascape:
      return 270;
    default:
      return 0;
  }
}

std::vector<PdfFontRec> PageFonts(const poppler::document* model, int index) {
  // The first step of an iterator started at a page scans that page alone.
  const std::unique_ptr<poppler::font_iterator> fonts(model->create_font_iterator(index));
  std::vector<PdfFontRec> found;
  if (!fonts) return found;
  for (const poppler::font_info& font : fonts->next()) {
    found.push_back({WithoutSubsetTag(font.name()), SubtypeOf(font.type()), font.is_embedded()});
  }
  return found;
}
