#include "skin/MaskShape.h"

#include <cstddef>

namespace tamblo {

namespace {

struct Rgb24 {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};
static_assert(sizeof(Rgb24) == 3);

using Run = MaskShaper::Run;

bool IsLight(uint32_t argb) {
  return IsLightPixel(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                      static_cast<int>(argb & 0xFF));
}

bool IsLight(uint8_t gray) {
  return IsLightPixel(gray, gray, gray);
}

bool IsLight(Rgb24 pixel) {
  return IsLightPixel(pixel.red, pixel.green, pixel.blue);
}

template <typename Pixel>
void RowRuns(const Pixel* row, int32_t width, std::vector<Run>& runs) {
  runs.clear();
  int32_t x = 0;
  while (x < width) {
    while (x < width && IsLight(row[x])) {
      ++x;
    }
    const int32_t left = x;
    while (x < width && !IsLight(row[x])) {
      ++x;
    }
    if (x > left) {
      runs.push_back({left, x});
    }
  }
}

void RowRuns(const MaskPixels& mask, int32_t y, std::vector<Run>& runs) {
  const uint8_t* line = mask.bytes + static_cast<std::ptrdiff_t>(y) * mask.bytesPerLine;
  switch (mask.format) {
    case MaskFormat::Gray8:
      RowRuns(line, mask.width, runs);
      break;
    case MaskFormat::Rgb24:
      RowRuns(reinterpret_cast<const Rgb24*>(line), mask.width, runs);
      break;
    case MaskFormat::Argb32:
      RowRuns(reinterpret_cast<const uint32_t*>(line), mask.width, runs);
      break;
  }
}

}  // namespace

void MaskShaper::closeBand(int32_t bottom) {
  for (const Run& run : band_) rects_.push_back({run.left, bandTop_, run.right, bottom});
}

void MaskShaper::add(const MaskPixels& rows) {
  if (rows.width <= 0 || rows.height <= 0 || rows.bytes == nullptr) return;
  for (int32_t y = 0; y < rows.height; ++y, ++rows_) {
    RowRuns(rows, y, row_);
    if (row_ != band_) {
      closeBand(rows_);
      band_.swap(row_);
      bandTop_ = rows_;
    }
  }
}

std::vector<PixelRect> MaskShaper::finish() {
  closeBand(rows_);
  band_.clear();
  return std::move(rects_);
}

std::vector<PixelRect> ShapeFromMask(const MaskPixels& mask) {
  MaskShaper shaper;  // an empty or missing mask adds nothing
  shaper.add(mask);
  return shaper.finish();
}

}  // namespace tamblo
