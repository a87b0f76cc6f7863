// SPDX-License-Identifier: GPL-2.0-or-later
#include "fonts_jpx_page.h"

#include <openjpeg.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "hand_pdf.h"

namespace {

// Builds a one-page PDF from three lines of text in fonts that are named but not embedded, and an
// image encoded on the spot with OpenJPEG. WriteFontsJpxPage first has EncodeImage turn the
// gradient into a JP2 file and read it back as a string. That string goes unchanged into the
// object list, which PdfOfObjects numbers and joins into the file. A failed encoding ends the work
// before the PDF is opened.
constexpr int kImageWidth = 32;
constexpr int kImageHeight = 24;

opj_image_t* GradientImage() {
  opj_image_cmptparm_t planes[3] = {};
  for (opj_image_cmptparm_t& plane : planes) {
    plane.dx = plane.dy = 1;
    plane.w = kImageWidth;
    plane.h = kImageHeight;
    plane.prec = 8;
  }
  opj_image_t* image = opj_image_create(3, planes, OPJ_CLRSPC_SRGB);
  if (!image) return nullptr;
  // The encoder takes the image's extent from these corners, which creating it from the planes
  // does not set.
  image->x1 = kImageWidth;
  image->y1 = kImageHeight;
  for (int i = 0; i < kImageWidth * kImageHeight; ++i) {
    // Red reaches 31 * 8 = 248 and green 23 * 10 = 230, so both stay within 8 bits.
    image->comps[0].data[i] = (i % kImageWidth) * 8;
    image->comps[1].data[i] = (i / kImageWidth) * 10;
    image->comps[2].data[i] = 128;
  }
  return image;
}

// The image as a JPEG 2000 file, through a scratch file beside path.
bool EncodeImage(const std::string& path, std::string* codeStream) {
  const std::string scratch = path + ".jp2";
  opj_image_t* image = GradientImage();
  opj_codec_t* codec = opj_create_compress(OPJ_CODEC_JP2);
  opj_cparameters_t parameters;
  opj_set_default_encoder_parameters(&parameters);
  parameters.tcp_numlayers = 1;  // one lossless layer
  parameters.tcp_rates[0] = 0;
  parameters.cp_disto_alloc = 1;
  // Three resolutions halve the image twice: 32 x 24, 16 x 12, 8 x 6.
  parameters.numresolution = 3;  // the image is smaller than the default's lowest level
  opj_stream_t* stream = opj_stream_create_default_file_stream(scratch.c_str(), OPJ_FALSE);
  // The chain stops at the first null or failed step; the clean-up below runs either way and so
  // tests each pointer.
  bool encoded = image && codec && stream && opj_setup_encoder(codec, &parameters, image) &&
                 opj_start_compress(codec, image, stream) && opj_encode(codec, stream) &&
                 opj_end_compress(codec, stream);
  // Destroying the stream closes the scratch file, which has to happen before it is read back.
  if (stream) opj_stream_destroy(stream);
  if (codec) opj_destroy_codec(codec);
  if (image) opj_image_destroy(image);
  std::ifstream in(scratch, std::ios::binary);
  codeStream->assign(std::istreambuf_iterator<char>(in), {});
  unlink(scratch.c_str());
  return encoded && !codeStream->empty();
}

std::string Font(const char* name) {
  return std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + name +
         " /Encoding /WinAnsiEncoding >>";
}

// The matrix draws the image 128 x 96 points large, four points to a pixel.
const char kContent[] =
    "BT /F1 24 Tf 36 150 Td (Times, not embedded) Tj ET\n"
    "BT /F2 24 Tf 36 110 Td (Helvetica, not embedded) Tj ET\n"
    "BT /F3 24 Tf 36 70 Td (Courier, not embedded) Tj ET\n"
    "q 128 0 0 96 400 60 cm /Im1 Do Q\n";

// Position decides the object number: the content is object 4, the fonts 5 to 7 and the image 8,
// as the page's references say. An object put in between would shift those behind it.
std::vector<std::string> Objects(const std::string& codeStream) {
  return {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 200] /Resources << /Font << /F1 5 0 R "
      "/F2 6 0 R /F3 7 0 R >> /XObject << /Im1 8 0 R >> >> /Contents 4 0 R >>",
      StreamObject("", kContent),
      Font("Times-Roman"),
      Font("Helvetica"),
      Font("Courier"),
      StreamObject("/Type /XObject /Subtype /Image /Width " + std::to_string(kImageWidth) +
                       " /Height " + std::to_string(kImageHeight) +
                       " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /JPXDecode",
                   codeStream),
  };
}

}  // namespace

bool WriteFontsJpxPage(const std::string& path, std::string* error) {
  std::string codeStream;
  if (!EncodeImage(path, &codeStream)) {
    *error = "the JPEG 2000 image could not be made";
    return false;
  }
  std::ofstream out(path, std::ios::binary);
  out << PdfOfObjects(Objects(codeStream), "1.5");
  // Flushing brings out a failed open or write while it can still be reported.
  if (!out.flush()) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}
