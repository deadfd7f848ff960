#include "skin/JpegDecoder.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace tamblo {
namespace {

constexpr int COLOUR_COMPONENTS = 3;
constexpr int RGB_BYTES = 3;
constexpr int RGB32_BYTES = 4;
// 0xffRRGGBB as a 32-bit word in memory; the alpha spaces (not the X ones) fill the spare byte with
// 0xff, as an opaque 32-bit image needs.
constexpr J_COLOR_SPACE RGB32_ORDER =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to the
// decoding function. Only libjpeg's own C frames lie between, so no C++ object is skipped.
struct ErrorManager {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings (a picture cut short, a stray marker) are not worth a line on every start.
void Quiet(j_common_ptr) {}

// Closes what was opened whichever way the decoding ends.
struct Decoding {
  std::FILE* file = nullptr;
  jpeg_decompress_struct info{};
  ErrorManager errors;
  // Set after the jump's target: volatile, so the value seen after a jump is the one written.
  volatile bool created = false;
  Decoding() = default;
  Decoding(const Decoding&) = delete;
  Decoding& operator=(const Decoding&) = delete;
  ~Decoding() {
    if (created) jpeg_destroy_decompress(&info);
    if (file != nullptr) std::fclose(file);
  }
};

}  // namespace

bool DecodeJpegRows(const std::string& path,
                    const std::function<std::optional<JpegRequest>(const JpegHeader&)>& begin,
                    const std::function<void(int y, const uint8_t* pixels)>& row) {
  Decoding d;
  d.file = std::fopen(path.c_str(), "rbe");
  if (d.file == nullptr) return false;
  std::vector<uint8_t> line;  // sized before any row is read, never after
  d.info.err = jpeg_std_error(&d.errors.manager);
  d.errors.manager.error_exit = JumpBack;
  d.errors.manager.output_message = Quiet;
  if (setjmp(d.errors.jump) != 0) return false;
  jpeg_create_decompress(&d.info);
  d.created = true;
  jpeg_stdio_src(&d.info, d.file);
  if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) return false;
  const JpegHeader header{static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height),
                          d.info.num_components};
  if (!header.grey() && header.components != COLOUR_COMPONENTS) return false;
  const std::optional<JpegRequest> wanted = begin(header);
  if (!wanted) return true;
  const bool grey = wanted->pixels == JpegPixels::Grey && header.grey();
  const bool rgb32 = wanted->pixels == JpegPixels::Rgb32;
  d.info.out_color_space = grey ? JCS_GRAYSCALE : rgb32 ? RGB32_ORDER : JCS_RGB;
  jpeg_start_decompress(&d.info);
  line.resize(static_cast<size_t>(d.info.output_width) * (grey ? 1 : rgb32 ? RGB32_BYTES : RGB_BYTES));
  const auto end = static_cast<JDIMENSION>(std::clamp(wanted->endRow, 0, header.height));
  const auto first = static_cast<JDIMENSION>(std::clamp(wanted->firstRow, 0, header.height));
  // Skipped rows are entropy-decoded only: no inverse DCT, no colour conversion.
  while (d.info.output_scanline < std::min(first, end)) {
    if (jpeg_skip_scanlines(&d.info, std::min(first, end) - d.info.output_scanline) == 0) return false;
  }
  while (d.info.output_scanline < end) {
    const int y = static_cast<int>(d.info.output_scanline);
    JSAMPROW into = line.data();
    if (jpeg_read_scanlines(&d.info, &into, 1) != 1) return false;
    row(y, line.data());
  }
  // Rows below the last one wanted, and whatever follows the last row, are never read: the
  // destructor ends the decoding.
  return true;
}

}  // namespace tamblo
