// PDF files written by hand, byte for byte: any box, rotation and content
// stream, with an exact cross-reference table. Plain C++ only, so that every
// target's tests can write them.
#include <stdio.h>

#include <fstream>
#include <sstream>

#include "pdf_fixtures.h"

namespace {

// Numbers go out with at most six significant digits, which keeps 622.5 exact; a coordinate of a
// million or more would turn into an exponent, which PDF does not allow.
std::string Box(const PdfBox& box) {
  std::ostringstream text;
  text << "[" << box.left << " " << box.bottom << " " << box.right << " " << box.top << "]";
  return text.str();
}

// The parent is object 2, where WriteHandPdf puts the page tree. Crop box and rotation are left
// out when unset, so the defaults of the format apply.
std::string PageObject(const HandPage& page, int contentsObject) {
  std::ostringstream text;
  text << "<< /Type /Page /Parent 2 0 R /MediaBox " << Box(page.mediaBox);
  if (page.hasCropBox) text << " /CropBox " << Box(page.cropBox);
  if (page.rotate) text << " /Rotate " << page.rotate;
  text << " /Resources " << page.resources << " /Contents " << contentsObject << " 0 R >>";
  return text.str();
}

// The length counts the content alone, not the line break before endstream.
std::string StreamObject(const std::string& content) {
  return "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream";
}

}  // namespace

// The result ends in a line break, so several rectangles can be joined into one content stream.
std::string FillRect(double x, double y, double width, double height, double red, double green,
                     double blue) {
  std::ostringstream text;
  text << red << " " << green << " " << blue << " rg " << x << " " << y << " " << width << " "
       << height << " re f\n";
  return text.str();
}

void WriteHandPdf(const std::string& path, const std::vector<HandPage>& pages) {
  // Entry i holds object i + 1. The page tree's place is kept empty until the numbers of its pages
  // are known.
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  for (const HandPage& page : pages) {
    // Each page takes two numbers, its own and then its content's: the first page is object 3 with
    // stream 4, the second 5 with 6.
    const int pageObject = static_cast<int>(objects.size()) + 1;
    kids += std::to_string(pageObject) + " 0 R ";
    objects.push_back(PageObject(page, pageObject + 1));
    objects.push_back(StreamObject(page.content));
  }
  objects[1] =
      "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
  std::string file = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    // The offset is taken before the object is appended, so it points at the object's number.
    offsets.push_back(file.size());
    file += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = file.size();
  // One more than the objects, for the free entry of object 0 that heads the table.
  file += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const size_t offset : offsets) {
    char entry[24];
    // An entry must be exactly 20 bytes: ten digits, five digits, the letter, two separating
    // spaces, and a space with a line feed as its end.
    snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    file += entry;
  }
  file += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
          " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  // Binary mode keeps line breaks as they are, or the offsets would be wrong. The temporary stream
  // closes the file at the end of the statement.
  std::ofstream(path, std::ios::binary) << file;
}
