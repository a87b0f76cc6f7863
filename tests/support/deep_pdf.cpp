// SPDX-License-Identifier: GPL-2.0-or-later
#include "deep_pdf.h"

#include "hand_pdf.h"

namespace {

// Each object i of a chain refers to object i + 1, and the last ends it.
std::string Ref(size_t number) { return std::to_string(number) + " 0 R"; }

std::string NestedArrays(int depth) {
  return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

// A page of one annotation, and the catalog's extra entries.
Bytes AnnotatedPdf(const std::string& catalog, const std::string& annotation,
                   const std::vector<std::string>& objects) {
  std::vector<std::string> all = {
      "<< /Type /Catalog /Pages 2 0 R " + catalog + " >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << >> "
      "/Contents 4 0 R /Annots [5 0 R] >>",
      StreamObject("", "0 0 1 rg 0 0 612 792 re f"), annotation};
  all.insert(all.end(), objects.begin(), objects.end());
  const std::string pdf = PdfOfObjects(all);
  return Bytes(pdf.begin(), pdf.end());
}

// Each form draws the next; the last fills the page. Grouped, each is a
// transparency group that draws the next at 90 percent opacity.
Bytes FormChain(int depth, bool grouped) {
  const std::string group = grouped ? "/Group << /S /Transparency >> " : "";
  const std::string state = grouped ? " /ExtGState << /G << /ca 0.9 >> >>" : "";
  std::vector<std::string> objects;
  for (int i = 0; i < depth; ++i) {
    const bool last = i == depth - 1;
    objects.push_back(
        StreamObject("/Type /XObject /Subtype /Form /BBox [0 0 612 792] " + group + "/Resources " +
                         (last ? std::string("<< >>")
                               : "<< /XObject << /F " + Ref(6 + i) + " >>" + state + " >>"),
                     last ? "0 0 1 rg 0 0 612 792 re f" : (grouped ? "/G gs /F Do" : "/F Do")));
  }
  return HandPdf("<< /XObject << /F 5 0 R >> >>", "/F Do", objects);
}

}  // namespace

// The page fills itself with an axial shading whose function is a chain of
// stitching functions, each with one part.
Bytes PdfStitchingChain(int depth) {
  std::vector<std::string> objects = {
      "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 612 0] /Function 6 0 R >>"};
  for (int i = 1; i < depth; ++i) {
    objects.push_back("<< /FunctionType 3 /Domain [0 1] /Functions [" + Ref(6 + i) +
                      "] /Bounds [] /Encode [0 1] >>");
  }
  objects.push_back("<< /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >>");
  return HandPdf("<< /Shading << /Sh 5 0 R >> >>", "/Sh sh", objects);
}

// A PostScript function of blocks inside blocks, each run by "if".
Bytes PdfPostScriptBlocks(int depth) {
  std::string code = "{ dup dup ";
  for (int i = 0; i < depth; ++i) code += "true { ";
  for (int i = 0; i < depth; ++i) code += "} if ";
  return HandPdf("<< /Shading << /Sh 5 0 R >> >>", "/Sh sh",
                 {"<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 612 0] "
                  "/Function 6 0 R >>",
                  StreamObject("/FunctionType 4 /Domain [0 1] /Range [0 1 0 1 0 1]", code + "}")});
}

Bytes PdfFormChain(int depth) { return FormChain(depth, false); }

Bytes PdfGroupChain(int depth) { return FormChain(depth, true); }

// Each pattern's cell is filled with the next pattern; the last cell is blue.
Bytes PdfPatternChain(int depth) {
  std::vector<std::string> objects;
  for (int i = 0; i < depth; ++i) {
    const bool last = i == depth - 1;
    objects.push_back(StreamObject(
        "/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep 10 "
        "/Resources " +
            (last ? std::string("<< >>") : "<< /Pattern << /P " + Ref(6 + i) + " >> >>"),
        last ? "0 0 1 rg 0 0 10 10 re f" : "/Pattern cs /P scn 0 0 10 10 re f"));
  }
  return HandPdf("<< /Pattern << /P 5 0 R >> >>", "/Pattern cs /P scn 0 0 612 792 re f", objects);
}

// Type 3 fonts whose one glyph shows the glyph of the next font; the last
// glyph is a filled square.
Bytes PdfType3Chain(int depth) {
  std::vector<std::string> objects;
  for (int i = 0; i < depth; ++i) {
    const bool last = i == depth - 1;
    const size_t font = 5 + 2 * size_t(i);
    objects.push_back(
        "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] "
        "/FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << /a " +
        Ref(font + 1) +
        " >> /Encoding << /Type /Encoding /Differences [97 /a] >> /FirstChar 97 /LastChar 97 "
        "/Widths [1000] /Resources " +
        (last ? std::string("<< >>") : "<< /Font << /F " + Ref(font + 2) + " >> >>") + " >>");
    objects.push_back(StreamObject(
        "", last ? "1000 0 d0 0 0 1000 1000 re f" : "1000 0 d0 BT /F 1000 Tf 0 0 Td (a) Tj ET"));
  }
  return HandPdf("<< /Font << /F 5 0 R >> >>", "BT /F 500 Tf 50 100 Td (a) Tj ET", objects);
}

// Arrays inside arrays in the page's own dictionary, read when the page is.
Bytes PdfArraysInThePage(int depth) {
  return HandPdf("<< /Nested " + NestedArrays(depth) + " >>", "0 0 1 rg 0 0 612 792 re f");
}

// Arrays inside arrays as an operand of the page's content.
Bytes PdfArraysInTheContent(int depth) {
  return HandPdf("<< >>", NestedArrays(depth) + " pop 0 0 1 rg 0 0 612 792 re f");
}

// A link whose action's next action has a next action, and so on.
Bytes PdfNextActionChain(int depth) {
  std::vector<std::string> actions;
  for (int i = 0; i < depth; ++i) {
    actions.push_back("<< /S /URI /URI (https://example.org/) " +
                      (i == depth - 1 ? std::string() : "/Next " + Ref(7 + size_t(i))) + " >>");
  }
  return AnnotatedPdf("", "<< /Type /Annot /Subtype /Link /Rect [0 0 100 100] /A 6 0 R >>",
                      actions);
}

// A form field whose kid has a kid, and so on; the last is the page's widget.
Bytes PdfFormFieldChain(int depth) {
  std::vector<std::string> fields;
  for (int i = 0; i < depth; ++i) {
    fields.push_back("<< /FT /Tx /T (f" + std::to_string(i) + ") /Kids [" +
                     Ref(i == depth - 1 ? 5 : 7 + size_t(i)) + "]" +
                     (i == 0 ? std::string() : " /Parent " + Ref(5 + size_t(i))) + " >>");
  }
  return AnnotatedPdf("/AcroForm << /Fields [6 0 R] >>",
                      "<< /Type /Annot /Subtype /Widget /Rect [0 0 100 100] /Parent " +
                          Ref(5 + size_t(depth)) + " >>",
                      fields);
}

// Text in a Type 0 font whose character map uses the next one; the last
// uses a predefined map.
Bytes PdfCharacterMapChain(int depth) {
  const std::string system =
      "/CIDSystemInfo << /Registry (Placed) /Ordering (Identity) "
      "/Supplement 0 >>";
  std::vector<std::string> objects = {
      "<< /Type /Font /Subtype /Type0 /BaseFont /Chained /Encoding 8 0 R "
      "/DescendantFonts [6 0 R] >>",
      "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /Chained " + system +
          " /FontDescriptor 7 0 R >>",
      "<< /Type /FontDescriptor /FontName /Chained /Flags 32 /FontBBox [0 0 1000 1000] "
      "/ItalicAngle 0 /Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 >>"};
  for (int i = 0; i < depth; ++i) {
    const std::string uses = i == depth - 1 ? "/Identity-H" : Ref(9 + size_t(i));
    objects.push_back(StreamObject(
        "/Type /CMap /CMapName /C" + std::to_string(i) + " " + system + " /UseCMap " + uses,
        "1 begincodespacerange <0000> <FFFF> endcodespacerange"));
  }
  return HandPdf("<< /Font << /F 5 0 R >> >>", "BT /F 24 Tf 72 700 Td <0041> Tj ET", objects);
}

// Triangles that clip the page, each inside the clip before.
Bytes PdfClipChain(int count) {
  std::string content;
  for (int i = 0; i < count; ++i) content += "0 0 m 612 0 l 306 792 l h W n ";
  return HandPdf("<< >>", content + "0 0 1 rg 0 0 612 792 re f");
}

Bytes PdfBoxClips(int count) {
  std::string content;
  for (int i = 0; i < count; ++i) content += "0 0 612 792 re W n ";
  return HandPdf("<< >>", content + "0 0 1 rg 0 0 612 792 re f");
}

// The content is empty, as the innermost decoder finds it at once.
Bytes PdfFilterChain(int count) {
  std::string filters;
  for (int i = 0; i < count; ++i) filters += "/AHx ";
  const std::string pdf = PdfOfObjects(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << >> "
       "/Contents 4 0 R >>",
       StreamObject("/Filter [" + filters + "]", ">")});
  return Bytes(pdf.begin(), pdf.end());
}

// Object streams s(i) = 5 + 2i, each holding one object c(i): the catalog
// (1) for the first, the integer 1 (object 4 + 2i) for the others. The /N
// of s(i) is a reference to c(i + 1), so that reading the catalog fetches
// every stream in turn, one inside the other; the last one's /N is 1.
Bytes PdfOfChainedObjectStreams(int depth) {
  const std::string catalog = "<< /Type /Catalog /Pages 2 0 R >>";
  const std::vector<std::string> plain = {
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << >> /Contents 4 0 R >>",
      StreamObject("", "0 0 1 rg 0 0 612 792 re f")};
  const int xrefNumber = 5 + 2 * depth;
  std::vector<uint32_t> offsets(size_t(xrefNumber) + 1, 0);
  std::string file = "%PDF-1.5\n";
  auto add = [&](int number, const std::string& body) {
    offsets[size_t(number)] = uint32_t(file.size());
    file += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  for (size_t i = 0; i < plain.size(); ++i) add(int(i) + 2, plain[i]);
  for (int i = 0; i < depth; ++i) {
    const int held = i == 0 ? 1 : 4 + 2 * i;
    const std::string header = std::to_string(held) + " 0 ";
    const std::string count = i == depth - 1 ? "1" : std::to_string(6 + 2 * i) + " 0 R";
    add(5 + 2 * i,
        StreamObject("/Type /ObjStm /N " + count + " /First " + std::to_string(header.size()),
                     header + (i == 0 ? catalog : "1")));
  }
  offsets[size_t(xrefNumber)] = uint32_t(file.size());
  std::string entries;
  for (int number = 0; number <= xrefNumber; ++number) {
    const bool held = number == 1 || (number >= 6 && number % 2 == 0 && number <= 2 + 2 * depth);
    if (held) {
      AddXrefEntry(&entries, 2, uint32_t(number == 1 ? 5 : number + 1), 0);
    } else if (offsets[size_t(number)]) {
      AddXrefEntry(&entries, 1, offsets[size_t(number)], 0);
    } else {
      AddXrefEntry(&entries, 0, 0, 65535);
    }
  }
  const size_t xref = file.size();
  add(xrefNumber, StreamObject("/Type /XRef /Size " + std::to_string(xrefNumber + 1) +
                                   " /W [1 4 2] /Root 1 0 R",
                               entries));
  file += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return Bytes(file.begin(), file.end());
}
