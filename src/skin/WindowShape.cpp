#include "skin/WindowShape.h"

#include <QImage>
#include <QRect>
#include <algorithm>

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

WindowShape ShapeFromImage(const QImage& mask) {
  WindowShape shape;
  if (mask.isNull()) {
    return shape;
  }
  const QImage rgb = mask.convertToFormat(QImage::Format_RGB32);
  const MaskPixels pixels{rgb.width(), rgb.height(), reinterpret_cast<const uint32_t*>(rgb.constBits()),
                          static_cast<int32_t>(rgb.bytesPerLine() / sizeof(uint32_t))};
  shape.loaded = true;
  shape.width = rgb.width();
  shape.height = rgb.height();
  shape.region = ToQRegion(ShapeFromMask(pixels));
  return shape;
}

WindowShape RegionFromMask(const std::string& skinDir, std::string_view name) {
  return ShapeFromImage(LoadSkinImage(skinDir, name));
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
  const WindowShape mask = RegionFromMask(skinDir, MAIN_MASK);
  MainWindowShape shape;
  shape.loaded = mask.loaded;
  shape.maskWidth = mask.width;
  shape.maskHeight = mask.height;
  shape.windowRegion = mask.region;
  shape.repaintRegion = MakeRepaintRegion(mask.region, childControlRects);
  return shape;
}

}  // namespace tamblo
