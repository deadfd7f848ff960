#pragma once
// Window shapes from mask pictures: dark pixels belong to the window, light ones are cut away.
// Plain logic over a pixel buffer; WindowShape.h turns the result into a QRegion.

#include <cstdint>
#include <vector>

namespace tamblo {

// A pixel is light when red, green and blue are all above this level.
inline constexpr int LIGHT_LEVEL = 100;

inline bool IsLightPixel(int red, int green, int blue) {
  return red > LIGHT_LEVEL && green > LIGHT_LEVEL && blue > LIGHT_LEVEL;
}

// Right and bottom edges are exclusive.
struct PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class MaskFormat {
  Argb32,  // 0xAARRGGBB words (alpha ignored)
  Gray8,   // one byte per pixel, red = green = blue
  Rgb24,   // three bytes per pixel: red, green, blue
};

// A read-only view of a mask's pixels, row by row.
struct MaskPixels {
  int32_t width = 0;
  int32_t height = 0;
  const uint8_t* bytes = nullptr;
  int32_t bytesPerLine = 0;  // distance between the starts of two rows
  MaskFormat format = MaskFormat::Argb32;
};

// The non-light pixels as rectangles in y-x banded order: each band is a run of rows with the same
// horizontal runs, each run as long as it goes, bands touching vertically never equal.
std::vector<PixelRect> ShapeFromMask(const MaskPixels& mask);

// The same, taken in a few rows at a time from the top down, so that a mask need not be decoded
// whole: add each slice of rows, then finish.
class MaskShaper {
 public:
  void add(const MaskPixels& rows);
  std::vector<PixelRect> finish();

  struct Run {  // one row's stretch of window pixels, right edge exclusive
    int32_t left;
    int32_t right;
    friend bool operator==(const Run&, const Run&) = default;
  };

 private:
  std::vector<PixelRect> rects_;
  std::vector<Run> band_;  // the runs of the open band
  std::vector<Run> row_;
  int32_t bandTop_ = 0;
  int32_t rows_ = 0;  // taken so far

  void closeBand(int32_t bottom);
};

}  // namespace tamblo
