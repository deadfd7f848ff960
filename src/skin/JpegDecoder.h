#pragma once
// Skin JPEGs decoded row by row with libjpeg, straight into whatever the caller keeps: a kept page
// picture at three bytes a pixel without a 32-bit copy to convert and let go, and the few parts of
// a hover or pressed picture without the whole picture in memory. Plain C++; no Qt.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tamblo {

struct JpegHeader {
  int width = 0;
  int height = 0;
  int components = 0;  // 1 grey, 3 colour; 4 (CMYK, YCCK) is left to other decoders
  bool grey() const { return components == 1; }
};

enum class JpegPixels {
  Rgb,    // three bytes a pixel, red first
  Rgb32,  // a 32-bit 0xffRRGGBB a pixel in the machine's byte order (QImage's RGB32)
  Grey,   // one byte a pixel; only for one-component pictures
};

struct JpegRequest {
  int firstRow = 0;  // rows above it are skipped, not decoded into pixels
  int endRow = 0;    // exclusive; at most the header's height
  JpegPixels pixels = JpegPixels::Rgb;
};

// Decodes rows of path: `begin` sees the header and says which rows it wants (nothing: stop there,
// not a failure); `row` gets each of them in turn, valid only during the call. Rows below the last
// one wanted are never read. False when the file is missing, is not a JPEG libjpeg reads, or is
// broken before the rows wanted end (rows handed over by then stay handed over). A picture cut
// short is no failure: libjpeg fills its missing rows with grey, the way Qt's reader shows it.
bool DecodeJpegRows(const std::string& path,
                    const std::function<std::optional<JpegRequest>(const JpegHeader&)>& begin,
                    const std::function<void(int y, const uint8_t* pixels)>& row);

}  // namespace tamblo
