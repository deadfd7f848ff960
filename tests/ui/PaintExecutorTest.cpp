// The page picture under the plan: black wherever it leaves the canvas bare or shows through, on
// a canvas that still holds an earlier paint (the window's buffer is not cleared between paints).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "ui/mainwindow/Fonts.h"
#include "ui/mainwindow/PaintExecutor.h"

namespace tamblo {
namespace {

constexpr int WIDTH = 40;
constexpr int HEIGHT = 30;
constexpr int PICTURE_HEIGHT = 20;  // shorter than the canvas
const QRgb STALE = qRgb(255, 0, 0);
const QRgb PICTURE = qRgb(0, 0, 255);

QImage Filled(QImage::Format format, QColor colour) {
  QImage image(WIDTH, PICTURE_HEIGHT, format);
  image.fill(colour);
  return image;
}

QImage Paint(const PaintImages& images, const QRect& area = {}) {
  QImage canvas(WIDTH, HEIGHT, QImage::Format_RGB32);
  canvas.fill(STALE);
  QPainter painter(&canvas);
  if (!area.isEmpty()) painter.setClipRect(area);  // as a paint event's region clips the window's
  ExecutePaintPlan(painter, canvas.size(), PaintPlan{}, images, SongFont(), area);
  return canvas;
}

PaintImages Whole(const QImage& picture) {
  PaintImages images;
  images.normal = picture;
  return images;
}

// The picture handed over in two bands, as the window reads it.
PaintImages InBands(const QImage& picture) {
  PaintImages images;
  images.normalRows = [picture](int top, int bottom, const PictureBand& band) {
    const int middle = picture.height() / 2;
    if (top < middle) band(top, picture.copy(0, top, WIDTH, std::min(bottom, middle) - top));
    if (bottom > middle) band(middle, picture.copy(0, middle, WIDTH, picture.height() - middle));
    return true;
  };
  return images;
}

TEST(PaintExecutor, BlackWhereThePictureLeavesTheCanvasBareOrShowsThrough) {
  const QImage opaque = Filled(QImage::Format_RGB32, PICTURE);
  const QImage seeThrough = Filled(QImage::Format_ARGB32_Premultiplied, QColor(0, 0, 255, 128));
  const QRgb overBlack = Paint(Whole(seeThrough)).pixel(0, 0);
  ASSERT_EQ(qRed(overBlack), 0);
  const struct {
    const char* what;
    PaintImages images;
    QRgb picture;
  } cases[] = {
      {"whole, opaque", Whole(opaque), PICTURE},
      {"in bands, opaque", InBands(opaque), PICTURE},
      {"in bands, see-through", InBands(seeThrough), overBlack},
      {"none", PaintImages(), qRgb(0, 0, 0)},
  };
  for (const auto& c : cases) {
    const QImage canvas = Paint(c.images);
    EXPECT_EQ(canvas.pixel(WIDTH / 2, PICTURE_HEIGHT / 2), c.picture) << c.what;
    EXPECT_EQ(canvas.pixel(WIDTH / 2, PICTURE_HEIGHT - 1), c.picture) << c.what;
    EXPECT_EQ(canvas.pixel(WIDTH / 2, PICTURE_HEIGHT), qRgb(0, 0, 0)) << c.what;
    EXPECT_EQ(canvas.pixel(WIDTH - 1, HEIGHT - 1), qRgb(0, 0, 0)) << c.what;
  }
}

TEST(PaintExecutor, APartialPaintLeavesTheRestAsItWas) {
  const QRect area(0, PICTURE_HEIGHT - 4, WIDTH, 8);  // across the picture's bottom edge
  const QImage canvas = Paint(InBands(Filled(QImage::Format_RGB32, PICTURE)), area);
  EXPECT_EQ(canvas.pixel(1, area.top() - 1), STALE);
  EXPECT_EQ(canvas.pixel(1, area.top()), PICTURE);
  EXPECT_EQ(canvas.pixel(1, PICTURE_HEIGHT), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.pixel(1, area.bottom()), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.pixel(1, area.bottom() + 1), STALE);
}

}  // namespace
}  // namespace tamblo
