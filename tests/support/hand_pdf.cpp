// SPDX-License-Identifier: GPL-2.0-or-later
#include "hand_pdf.h"

#include <stdio.h>

#include <fstream>
#include <sstream>

namespace {

// Writes PDF files as text, taking each cross-reference offset from the length of what has been
// written so far. PdfOfObjects numbers a list of object bodies by position and adds the header,
// table and trailer. WriteHandPdf and HandPdf prepare such lists and wrap page contents with
// StreamObject. References are plain text with fixed numbers, the catalog being 1 and the page
// tree 2, so a change of order must be matched in the strings.
std::string Box(const PdfBox& box) {
  std::ostringstream text;
  text << "[" << box.left << " " << box.bottom << " " << box.right << " " << box.top << "]";
  return text.str();
}

std::string PageObject(const HandPage& page, int contentsObject) {
  std::ostringstream text;
  text << "<< /Type /Page /Parent 2 0 R /MediaBox " << Box(page.mediaBox);
  if (page.hasCropBox) text << " /CropBox " << Box(page.cropBox);
  if (page.rotate) text << " /Rotate " << page.rotate;
  text << " /Resources " << page.resources << " /Contents " << contentsObject << " 0 R >>";
  return text.str();
}

}  // namespace

std::string PdfOfObjects(const std::vector<std::string>& objects, const std::string& version) {
  std::string file = "%PDF-" + version + "\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Taken before the object is appended, so it points at the first digit of the object's number.
    offsets.push_back(file.size());
    file += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = file.size();
  // Entry 0 heads the list of free objects, so the table has one entry more than there are
  // objects.
  file += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const size_t offset : offsets) {
    char entry[24];
    // An entry must be exactly 20 bytes, because readers find it by multiplication: 10 digits,
    // space, 5 digits, space, n, space, newline. The space before the newline is part of that.
    snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    file += entry;
  }
  return file + "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
}

std::string StreamObject(const std::string& entries, const std::string& data) {
  // The length counts the data alone, not the newline before endstream.
  return "<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
         "\nendstream";
}

void AddXrefEntry(std::string* entries, int type, uint32_t field2, uint16_t field3) {
  entries->push_back(char(type));
  // Highest byte first: 0x01020304 is appended as 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8) entries->push_back(char(field2 >> shift));
  entries->push_back(char(field3 >> 8));
  entries->push_back(char(field3));
}

std::string FillRect(double x, double y, double width, double height, double red, double green,
                     double blue) {
  std::ostringstream text;
  text << red << " " << green << " " << blue << " rg " << x << " " << y << " " << width << " "
       << height << " re f\n";
  return text.str();
}

void WriteHandPdf(const std::string& path, const std::vector<HandPage>& pages) {
  // The page tree's place is held by an empty string, since its list of kids is known only after
  // the loop.
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  for (const HandPage& page : pages) {
    // Pages and contents alternate: the first page is object 3 with content 4, the second 5 with
    // 6.
    const int pageObject = static_cast<int>(objects.size()) + 1;
    kids += std::to_string(pageObject) + " 0 R ";
    objects.push_back(PageObject(page, pageObject + 1));
    objects.push_back(StreamObject("", page.content));
  }
  objects[1] =
      "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
  std::ofstream(path, std::ios::binary) << PdfOfObjects(objects);
}

Bytes HandPdf(const std::string& resources, const std::string& content,
              const std::vector<std::string>& objects) {
  std::vector<std::string> all = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources " + resources +
          " /Contents 4 0 R >>",
      StreamObject("", content)};
  all.insert(all.end(), objects.begin(), objects.end());
  const std::string pdf = PdfOfObjects(all);
  return Bytes(pdf.begin(), pdf.end());
}

std::string ImageObject(int64_t width, int64_t height, const std::string& extra) {
  // The length is true to the 64 bytes whatever size is declared; 10 x 10 pixels would already
  // need 300.
  return StreamObject("/Type /XObject /Subtype /Image /Width " + std::to_string(width) +
                          " /Height " + std::to_string(height) +
                          " /ColorSpace /DeviceRGB /BitsPerComponent 8 " + extra,
                      std::string(64, '\0'));
}
