// Window shapes from masks: the run-based construction against the pixel-by-pixel reference, the
// repaint region's holes and additions, and what a missing or broken mask gives.

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <array>
#include <climits>
#include <random>
#include <vector>

#include "ini/TempDir.h"
#include "skin/MaskShape.h"
#include "skin/PixelReference.h"
#include "skin/SkinImage.h"
#include "skin/WindowShape.h"

namespace tamblo {
namespace {

using test::PixelByPixelRegion;
using test::TempDir;

QRegion RunRegion(const QImage& mask) {
  return ShapeFromImage(mask).region;
}

// Same pixel set, whatever the rectangles.
void ExpectSamePixels(const QRegion& a, const QRegion& b) {
  EXPECT_TRUE((a ^ b).isEmpty()) << "differ in " << (a ^ b).rectCount() << " rectangles";
}

QImage Filled(int w, int h, QRgb color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

TEST(MaskShapeTest, DarkMasksGiveTheFullRectangleAndWhiteOnesNothing) {
  for (QRgb dark : {qRgb(0, 0, 0), qRgb(100, 100, 100), qRgb(100, 255, 255), qRgb(255, 255, 100)}) {
    const QRegion region = RunRegion(Filled(7, 5, dark));
    EXPECT_EQ(region, QRegion(0, 0, 7, 5));
  }
  EXPECT_TRUE(RunRegion(Filled(7, 5, qRgb(255, 255, 255))).isEmpty());
  EXPECT_TRUE(RunRegion(Filled(7, 5, qRgb(101, 101, 101))).isEmpty());
}

TEST(MaskShapeTest, APixelIsLightOnlyWhenAllThreeComponentsExceed100) {
  const std::vector<std::pair<QRgb, bool>> pixels = {
      {qRgb(101, 101, 101), false}, {qRgb(100, 255, 255), true}, {qRgb(255, 255, 100), true},
      {qRgb(255, 255, 101), false}, {qRgb(255, 100, 255), true}, {qRgb(0, 0, 0), true},
  };
  QImage mask(static_cast<int>(pixels.size()), 1, QImage::Format_RGB32);
  for (int x = 0; x < mask.width(); ++x) mask.setPixel(x, 0, pixels[x].first);
  const QRegion region = RunRegion(mask);
  for (int x = 0; x < mask.width(); ++x) {
    EXPECT_EQ(region.contains(QPoint(x, 0)), pixels[x].second) << "pixel " << x;
  }
  ExpectSamePixels(region, PixelByPixelRegion(mask));
}

TEST(MaskShapeTest, RandomMasksMatchThePixelByPixelReference) {
  std::mt19937 random(20240605);
  const std::vector<QSize> sizes = {{1, 1}, {1, 9}, {9, 1}, {7, 5}, {33, 17}, {64, 48}};
  for (const QSize& size : sizes) {
    for (int round = 0; round < 4; ++round) {
      QImage mask(size, QImage::Format_RGB32);
      // Half the rounds near the threshold pixel by pixel; half in blocks, so that bands merge.
      const int block = round % 2 == 0 ? 1 : 4;
      std::uniform_int_distribution<int> component(95, 106);
      for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
          std::seed_seq seed{int(random() % 1000), x / block, y / block, round};
          std::mt19937 cell(seed);
          const int v = block == 1 ? component(random) : (cell() % 3 == 0 ? 255 : 0);
          mask.setPixel(x, y, block == 1 ? qRgb(v, component(random), component(random)) : qRgb(v, v, v));
        }
      }
      const QRegion runs = RunRegion(mask);
      const QRegion reference = PixelByPixelRegion(mask);
      ExpectSamePixels(runs, reference);
      EXPECT_EQ(runs, reference) << "not the region QRegion itself would build, " << size.width() << "x"
                                 << size.height();
      // Pictures not stored as 32-bit pixels are unpacked first; the result is the same.
      ExpectSamePixels(RunRegion(mask.convertToFormat(QImage::Format_RGB888)), reference);
      if (block > 1) {  // gray blocks: the same picture one byte per pixel
        EXPECT_EQ(RunRegion(mask.convertToFormat(QImage::Format_Grayscale8)), reference);
      }
    }
  }
}

TEST(MaskShapeTest, RectanglesAreBandedAndNeverOverlap) {
  // Two rows equal, one different, two equal again: three bands.
  std::vector<uint32_t> pixels = {
      0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF,  // row 0
      0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF,  // row 1
      0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFF000000,  // row 2
      0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF,  // row 3
  };
  // Rows stored five pixels apart: the fifth pixel of each row is never read.
  std::vector<uint32_t> padded;
  for (int y = 0; y < 4; ++y) {
    padded.insert(padded.end(), pixels.begin() + 4 * y, pixels.begin() + 4 * y + 4);
    padded.push_back(0xFF000000);
  }
  const std::vector<PixelRect> expected = {
      {0, 0, 1, 2}, {2, 0, 3, 2}, {2, 2, 4, 3}, {0, 3, 1, 4}, {2, 3, 3, 4}};
  const auto* bytes = reinterpret_cast<const uint8_t*>(padded.data());
  EXPECT_EQ(ShapeFromMask(MaskPixels{4, 4, bytes, 5 * 4}), expected);
  // The same mask one byte per pixel.
  std::vector<uint8_t> gray;
  for (uint32_t pixel : padded) gray.push_back(static_cast<uint8_t>(pixel & 0xFF));
  EXPECT_EQ(ShapeFromMask(MaskPixels{4, 4, gray.data(), 5, MaskFormat::Gray8}), expected);
  // And three bytes per pixel.
  std::vector<uint8_t> rgb;
  for (uint8_t level : gray) rgb.insert(rgb.end(), {level, level, level});
  EXPECT_EQ(ShapeFromMask(MaskPixels{4, 4, rgb.data(), 5 * 3, MaskFormat::Rgb24}), expected);
  EXPECT_TRUE(ShapeFromMask(MaskPixels{0, 4, bytes, 5 * 4}).empty());
  EXPECT_TRUE(ShapeFromMask(MaskPixels{4, 4, nullptr, 5 * 4}).empty());

  // Taken a few rows at a time, the bands come out the same: a band open across a slice's end
  // goes on in the next slice.
  for (int32_t slice : {1, 2, 3}) {
    MaskShaper shaper;
    for (int32_t top = 0; top < 4; top += slice) {
      const int32_t rows = std::min(slice, 4 - top);
      shaper.add(MaskPixels{4, rows, bytes + static_cast<ptrdiff_t>(top) * 5 * 4, 5 * 4});
      shaper.add(MaskPixels{4, 0, bytes, 5 * 4});  // an empty slice adds nothing
    }
    EXPECT_EQ(shaper.finish(), expected) << slice << " rows at a time";
  }
}

TEST(WindowShapeTest, MissingOrBrokenMaskGivesNoShapeAndNoSize) {
  TempDir dir;
  test::WriteBytes(dir.file("broken.jpg"), "not a picture");
  for (const char* name : {"/missing.jpg", "/broken.jpg"}) {
    EXPECT_TRUE(LoadSkinImage(dir.path(), name).isNull()) << name;
    const WindowShape shape = RegionFromMask(dir.path(), name);
    EXPECT_FALSE(shape.loaded);
    EXPECT_EQ(shape.width, 0);
    EXPECT_EQ(shape.height, 0);
    EXPECT_TRUE(shape.region.isEmpty());
  }
  const MainWindowShape main = ShapeMainWindow(dir.path(), {});
  EXPECT_FALSE(main.loaded);
  EXPECT_EQ(main.width, 0);
  EXPECT_TRUE(main.windowRegion.isEmpty());
}

TEST(WindowShapeTest, MasksLoadUnscaledInTheirOwnFormat) {
  TempDir dir;
  QImage mask = Filled(37, 23, qRgb(255, 255, 255));
  for (int y = 4; y < 19; ++y)
    for (int x = 6; x < 30; ++x) mask.setPixel(x, y, qRgb(0, 0, 0));
  ASSERT_TRUE(mask.save(QString::fromStdString(dir.file("mask.bmp")), "BMP"));
  // A grayscale JPEG saved under another extension: decoded by content, thresholded after.
  ASSERT_TRUE(mask.convertToFormat(QImage::Format_Grayscale8)
                  .save(QString::fromStdString(dir.file("gray.bmp.jpg")), "JPEG", 100));
  for (const char* name : {"/mask.bmp", "/gray.bmp.jpg"}) {
    const WindowShape shape = RegionFromMask(dir.path(), name);
    ASSERT_TRUE(shape.loaded) << name;
    EXPECT_EQ(shape.width, 37);
    EXPECT_EQ(shape.height, 23);
    EXPECT_EQ(shape.region, QRegion(6, 4, 24, 15)) << name;
  }
}

// A JPEG mask is read a band of rows at a time: the shape equals the whole picture's, also where
// a run of equal rows or a change falls on a band's edge.
TEST(WindowShapeTest, AMaskReadByBandsGivesTheWholePicturesShape) {
  TempDir dir;
  constexpr int WIDTH = 41, HEIGHT = 150;
  QImage mask(WIDTH, HEIGHT, QImage::Format_Grayscale8);
  mask.fill(255);
  for (int y = 0; y < HEIGHT; ++y) {
    // Equal rows from 20 to 70 (across the first band's end), then a step at every row.
    const int left = y < 20 ? 2 : y < 70 ? 5 : 5 + (y - 70) % 17;
    for (int x = left; x < WIDTH - 3; ++x) mask.setPixel(x, y, 0);
  }
  ASSERT_TRUE(mask.save(QString::fromStdString(dir.file("mask.jpg")), "JPEG", 100));
  const WindowShape banded = RegionFromMask(dir.path(), "/mask.jpg");
  const WindowShape whole = ShapeFromImage(LoadSkinImage(dir.path(), "/mask.jpg"));
  ASSERT_TRUE(banded.loaded);
  EXPECT_EQ(banded.width, WIDTH);
  EXPECT_EQ(banded.height, HEIGHT);
  EXPECT_EQ(banded.region, whole.region);
  EXPECT_EQ(banded.region.rectCount(), whole.region.rectCount()) << "banded the same way";
}

// The window keeps its picture's size: a mask too small or too large cuts only within it.
TEST(WindowShapeTest, TheMaskAppliesWithinThePicturesSize) {
  QImage small = Filled(37, 23, qRgb(0, 0, 0));
  small.setPixel(0, 0, qRgb(255, 255, 255));
  QImage large = Filled(3000, 2000, qRgb(255, 255, 255));
  for (int y = 0; y < 50; ++y)
    for (int x = 10; x < 90; ++x) large.setPixel(x, y, qRgb(0, 0, 0));
  const QImage picture = Filled(100, 80, qRgb(9, 9, 9));

  const WindowShape fittedSmall = FitShapeToPicture(ShapeFromImage(small), picture);
  EXPECT_EQ(QSize(fittedSmall.width, fittedSmall.height), QSize(100, 80));
  ExpectSamePixels(fittedSmall.region, QRegion(0, 0, 100, 80) - QRegion(0, 0, 1, 1));

  const WindowShape fittedLarge = FitShapeToPicture(ShapeFromImage(large), picture);
  EXPECT_EQ(QSize(fittedLarge.width, fittedLarge.height), QSize(100, 80));
  ExpectSamePixels(fittedLarge.region, QRegion(10, 0, 80, 50));

  // Without a picture the mask keeps its own size; without a mask there is still no shape.
  EXPECT_EQ(FitShapeToPicture(ShapeFromImage(small), QImage()).width, 37);
  EXPECT_FALSE(FitShapeToPicture(ShapeFromImage(QImage()), picture).loaded);
}

TEST(WindowShapeTest, RepaintRegionCutsHolesInsideTheShapeAndAddsWhatLiesOutside) {
  const QRegion window(0, 0, 100, 100);
  std::array<ChildControlRect, CHILD_CONTROL_COUNT> controls{};
  controls[REPEAT_COUNT_EDIT] = {10, 10, 20, 20};  // never toggled
  controls[MACRO_NAME_EDIT] = {30, 10, 50, 20};
  controls[MACRO_LIST] = {10, 40, 40, 90};
  controls[STEP_LIST] = {90, 40, 120, 60};  // half outside the window
  const QRegion repaint = MakeRepaintRegion(window, controls);
  EXPECT_TRUE(repaint.contains(QPoint(15, 15)));   // the repeat-count field is repainted
  EXPECT_FALSE(repaint.contains(QPoint(35, 15)));  // the macro-name field is a hole
  EXPECT_FALSE(repaint.contains(QPoint(20, 60)));  // so is the macro list
  EXPECT_FALSE(repaint.contains(QPoint(95, 50)));  // the step list's part inside the window
  EXPECT_TRUE(repaint.contains(QPoint(110, 50)));  // and its part outside is added
  EXPECT_TRUE(repaint.contains(QPoint(60, 60)));

  // Overlapping controls toggle twice: the overlap is repainted again.
  controls = {};
  controls[MACRO_NAME_EDIT] = {30, 10, 50, 20};
  controls[STEP_LIST] = {40, 10, 60, 20};
  const QRegion overlap = MakeRepaintRegion(window, controls);
  EXPECT_FALSE(overlap.contains(QPoint(35, 15)));
  EXPECT_TRUE(overlap.contains(QPoint(45, 15)));
  EXPECT_FALSE(overlap.contains(QPoint(55, 15)));

  // Absurd coordinates from a layout file are safe.
  controls = {};
  controls[MACRO_LIST] = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  const QRegion huge = MakeRepaintRegion(window, controls);
  EXPECT_FALSE(huge.contains(QPoint(5, 5)));
  EXPECT_TRUE(huge.contains(QPoint(-50, 500)));
}

}  // namespace
}  // namespace tamblo
