/*
 * Assembles a PDF as one string, noting where each object starts, and writes the cross-reference
 * table from those offsets. StreamObject and ImageObject return bare object bodies; HandPdf
 * numbers them by position, so references inside the bodies must match, the first extra object
 * being 5.
 */
#include "hand_pdf.h"

Bytes HandPdf(const std::string& resources, const std::string& content,
              const std::vector<std::string>& objects) {
  std::vector<std::string> all = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources " + resources +
          " /Contents 4 0 R >>",
      StreamObject("", content)};
  all.insert(all.end(), objects.begin(), objects.end());
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < all.size(); ++i) {
    // Taken before the object is appended, so the first offset is 9, the length of the header
    // line.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + all[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(all.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets) {
    std::string digits = std::to_string(offset);
    // The format wants entries of exactly 20 bytes, hence the zero padding and the space before
    // the newline.
    pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
  }
  pdf += "trailer\n<< /Size " + std::to_string(all.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return ToBytes(pdf);
}

std::string StreamObject(const std::string& entries, const std::string& data) {
  // The length counts the data only, not the newline before endstream.
  return "<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
         "\nendstream";
}

std::string ImageObject(int64_t width, int64_t height, const std::string& extra) {
  return StreamObject("/Type /XObject /Subtype /Image /Width " + std::to_string(width) +
                          " /Height " + std::to_string(height) +
                          " /ColorSpace /DeviceRGB /BitsPerComponent 8 " + extra,
                      std::string(64, '\0'));
}
