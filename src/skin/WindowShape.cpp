#include "skin/WindowShape.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "skin/SkinFiles.h"
#include "skin/SkinImage.h"

namespace tamblo {

namespace {

// Layout files may hold any 32-bit numbers; beyond this no window reaches, and region arithmetic
// stays far from overflow.
constexpr int32_t REGION_COORDINATE_LIMIT = 1 << 24;

int32_t ClampCoordinate(int32_t v) {
  return std::clamp(v, -REGION_COORDINATE_LIMIT, REGION_COORDINATE_LIMIT);
}

QRegion RectRegion(const ChildControlRect& r) {
  const int32_t left = ClampCoordinate(r.left);
  const int32_t top = ClampCoordinate(r.top);
  const int32_t right = ClampCoordinate(r.right);
  const int32_t bottom = ClampCoordinate(r.bottom);
  if (right <= left || bottom <= top) {
    return QRegion();
  }
  return QRegion(left, top, right - left, bottom - top);
}

}  // namespace

QRegion ToQRegion(const std::vector<PixelRect>& rects) {
  QList<QRect> qrects;
  qrects.reserve(static_cast<qsizetype>(rects.size()));
  for (const PixelRect& r : rects) {
    qrects.append(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
  }
  QRegion region;
  // The rectangles are already banded the way QRegion keeps them, so they are taken as they are.
  region.setRects(qrects.constData(), static_cast<int>(qrects.size()));
  return region;
}

namespace {

// Adds mask's rows to shaper, read in place where their format allows.
void AddRows(MaskShaper& shaper, const QImage& mask) {
  const auto inPlace = [&](MaskFormat format) {
    shaper.add(MaskPixels{mask.width(), mask.height(), mask.constBits(),
                          static_cast<int32_t>(mask.bytesPerLine()), format});
  };
  switch (mask.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return inPlace(MaskFormat::Argb32);
    case QImage::Format_Grayscale8:
      return inPlace(MaskFormat::Gray8);
    case QImage::Format_RGB888:
      return inPlace(MaskFormat::Rgb24);
    default:
      break;
  }
  // Other formats (an indexed BMP, 24-bit pixels in another order) are unpacked here, one pixel at a time:
  // QImage::convertToFormat would hand large pictures to worker threads.
  std::vector<uint32_t> pixels(static_cast<size_t>(mask.width()) * static_cast<size_t>(mask.height()));
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      pixels[static_cast<size_t>(y) * static_cast<size_t>(mask.width()) + static_cast<size_t>(x)] =
          mask.pixel(x, y);
    }
  }
  shaper.add(MaskPixels{mask.width(), mask.height(), reinterpret_cast<const uint8_t*>(pixels.data()),
                        static_cast<int32_t>(mask.width() * sizeof(uint32_t))});
}

}  // namespace

WindowShape ShapeFromImage(const QImage& mask) {
  WindowShape shape;
  if (mask.isNull()) return shape;
  MaskShaper shaper;
  AddRows(shaper, mask);
  shape.loaded = true;
  shape.width = mask.width();
  shape.height = mask.height();
  shape.region = ToQRegion(shaper.finish());
  return shape;
}

WindowShape RegionFromMask(const std::string& skinDir, std::string_view name) {
  // A few rows at a time: a window's mask is as large as its picture, and is needed only for this.
  const QString path = QString::fromStdString(skinDir + std::string(name));
  MaskShaper shaper;
  WindowShape shape;
  const bool read =
      DecodeSkinImageRows(path, 0, std::numeric_limits<int>::max(), [&](int y, const QImage& rows) {
        AddRows(shaper, rows);
        shape.width = rows.width();
        shape.height = y + rows.height();
      });
  if (!read) return ShapeFromImage(LoadSkinImageFile(path));  // as the whole picture's decode gives it
  shape.loaded = true;
  shape.region = ToQRegion(shaper.finish());
  return shape;
}

WindowShape FitShapeToPicture(const WindowShape& mask, const QImage& picture) {
  return FitShapeToPicture(mask, picture.isNull() ? QSize() : picture.size());
}

WindowShape FitShapeToPicture(const WindowShape& mask, QSize picture) {
  if (!mask.loaded || !picture.isValid() || picture.isEmpty()) return mask;
  WindowShape fitted = mask;
  fitted.width = picture.width();
  fitted.height = picture.height();
  const QRegion window(0, 0, fitted.width, fitted.height);
  const QRegion maskArea(0, 0, mask.width, mask.height);
  fitted.region = (mask.region | (window - maskArea)) & window;
  return fitted;
}

QRegion MakeRepaintRegion(const QRegion& windowRegion,
                          const std::array<ChildControlRect, CHILD_CONTROL_COUNT>& childControlRects) {
  QRegion region = windowRegion;
  for (int control : {MACRO_NAME_EDIT, STEP_LIST, MACRO_LIST}) {
    region ^= RectRegion(childControlRects[control]);
  }
  return region;
}

MainWindowShape ShapeMainWindow(const std::string& skinDir,
                                const std::array<ChildControlRect, CHILD_CONTROL_COUNT>& childControlRects) {
  const WindowShape mask =
      FitShapeToPicture(RegionFromMask(skinDir, MAIN_MASK), SkinImageSize(skinDir, MAIN_NORMAL));
  MainWindowShape shape;
  shape.loaded = mask.loaded;
  shape.width = mask.width;
  shape.height = mask.height;
  shape.windowRegion = mask.region;
  shape.repaintRegion = MakeRepaintRegion(mask.region, childControlRects);
  return shape;
}

}  // namespace tamblo
