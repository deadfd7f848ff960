#pragma once
// The straightforward mask -> region construction, pixel by pixel: start from the full rectangle
// and cut each light pixel out with an exclusive-or. Slow, obviously right; the run-based
// construction is checked and measured against it.

#include <QImage>
#include <QRegion>

#include "skin/MaskShape.h"

namespace tamblo::test {

inline QRegion PixelByPixelRegion(const QImage& mask) {
  const QImage rgb = mask.convertToFormat(QImage::Format_RGB32);
  QRegion region(0, 0, rgb.width(), rgb.height());
  for (int x = 0; x < rgb.width(); ++x) {
    for (int y = 0; y < rgb.height(); ++y) {
      const QRgb pixel = rgb.pixel(x, y);
      if (IsLightPixel(qRed(pixel), qGreen(pixel), qBlue(pixel))) {
        region ^= QRegion(x, y, 1, 1);
      }
    }
  }
  return region;
}

}  // namespace tamblo::test
