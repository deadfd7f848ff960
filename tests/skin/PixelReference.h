#pragma once
// The straightforward mask -> region construction, pixel by pixel: start from the full rectangle
// and cut each light pixel out with an exclusive-or. Slow, obviously right; the run-based
// construction is checked and measured against it.

#include <QImage>
#include <QRegion>

#include "skin/MaskShape.h"

namespace tamblo::test {

inline QRegion PixelByPixelRegion(const QImage& mask) {
  QRegion region(0, 0, mask.width(), mask.height());
  for (int x = 0; x < mask.width(); ++x) {
    for (int y = 0; y < mask.height(); ++y) {
      const QRgb pixel = mask.pixel(x, y);
      if (IsLightPixel(qRed(pixel), qGreen(pixel), qBlue(pixel))) {
        region ^= QRegion(x, y, 1, 1);
      }
    }
  }
  return region;
}

}  // namespace tamblo::test
