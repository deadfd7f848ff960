// Loading skin pictures: by the format their bytes name, by header for the size, JPEGs and their
// parts decoded to the pixels Qt's reader gives.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include "skin/PictureParts.h"
#include "skin/SkinImage.h"

namespace tamblo {
namespace {

QImage Filled(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(SkinImageTest, FormatComesFromTheBytesAndTheSizeFromTheHeader) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  ASSERT_TRUE(Filled(30, 20, qRgb(255, 0, 0)).save(dir.path() + "/png_named.jpg", "PNG"));
  ASSERT_TRUE(Filled(12, 7, qRgb(0, 0, 255)).save(dir.path() + "/plain.bmp", "BMP"));
  QFile junk(dir.path() + "/junk.jpg");
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("\xFF\xD8\xFF not a picture");
  junk.close();

  EXPECT_EQ(LoadSkinImage(folder, "/png_named.jpg").pixel(3, 3), qRgb(255, 0, 0));
  EXPECT_EQ(SkinImageSize(folder, "/png_named.jpg"), QSize(30, 20));
  EXPECT_EQ(SkinImageSize(folder, "/plain.bmp"), QSize(12, 7));
  EXPECT_TRUE(LoadSkinImage(folder, "/junk.jpg").isNull());
  EXPECT_FALSE(SkinImageSize(folder, "/junk.jpg").isValid());
  EXPECT_FALSE(SkinImageSize(folder, "/missing.jpg").isValid());
}

// An odd width, so rows are padded in the image and not in the decoder.
constexpr int ODD_WIDTH = 37;
constexpr int ODD_HEIGHT = 23;

QImage Gradient(QImage::Format format, int height = ODD_HEIGHT) {
  QImage image(ODD_WIDTH, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < ODD_WIDTH; ++x) image.setPixel(x, y, qRgb(x * 7, (y * 11) % 256, (x * y) % 256));
  return image.convertToFormat(format);
}

QImage QtDecoded(const QString& path) {
  QImageReader reader(path, "jpeg");
  return reader.read();
}

void ExpectSamePixels(const QImage& ours, const QImage& qts, const QString& what) {
  ASSERT_EQ(ours.size(), qts.size()) << what.toStdString();
  for (int y = 0; y < ours.height(); ++y)
    for (int x = 0; x < ours.width(); ++x)
      ASSERT_EQ(ours.pixel(x, y), qts.pixel(x, y)) << what.toStdString() << " at " << x << "," << y;
}

// Colour, grey, progressive and cut-short JPEGs, each beside what Qt's reader makes of it.
struct JpegCase {
  const char* name;
  QImage::Format kept;
};
constexpr JpegCase JPEG_CASES[] = {
    {"colour.jpg", QImage::Format_RGB888},
    {"grey.jpg", QImage::Format_Grayscale8},
    {"progressive.jpg", QImage::Format_RGB888},
    {"cut.jpg", QImage::Format_RGB888},
};

void WriteJpegCases(const QString& dir) {
  ASSERT_TRUE(Gradient(QImage::Format_RGB32).save(dir + "/colour.jpg", "JPEG"));
  ASSERT_TRUE(Gradient(QImage::Format_Grayscale8).save(dir + "/grey.jpg", "JPEG"));
  QImageWriter progressive(dir + "/progressive.jpg", "jpeg");
  progressive.setProgressiveScanWrite(true);
  ASSERT_TRUE(progressive.write(Gradient(QImage::Format_RGB32)));
  QFile whole(dir + "/colour.jpg"), cut(dir + "/cut.jpg");
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
  // Cut halfway through the pixels, after the headers.
  const QByteArray bytes = whole.readAll();
  const qsizetype pixels = bytes.indexOf("\xFF\xDA");
  ASSERT_GT(pixels, 0);
  cut.write(bytes.left((pixels + bytes.size()) / 2));
}

TEST(SkinImageTest, JpegsDecodeToQtsPixelsInTheFormatTheyAreKeptIn) {
  QTemporaryDir dir;
  WriteJpegCases(dir.path());
  for (const JpegCase& c : JPEG_CASES) {
    const QString path = dir.path() + "/" + c.name;
    const QImage ours = LoadSkinImageFile(path);
    EXPECT_EQ(ours.format(), c.kept) << c.name;
    ExpectSamePixels(ours, QtDecoded(path), c.name);
  }
}

TEST(SkinImageTest, PartsOfAPictureAreThoseOfTheWholePicture) {
  QTemporaryDir dir;
  WriteJpegCases(dir.path());
  ASSERT_TRUE(Gradient(QImage::Format_RGB32).save(dir.path() + "/plain.png", "PNG"));
  // Inside, at the edges, partly beyond the right and bottom, above the top, and empty.
  const std::vector<QRect> rects{{2, 3, 5, 4},   {0, 0, ODD_WIDTH, 1}, {30, 18, 12, 9},
                                 {-4, -2, 6, 5}, {10, 5, 0, 0},        {ODD_WIDTH - 1, ODD_HEIGHT - 1, 1, 1}};
  for (const char* name : {"colour.jpg", "grey.jpg", "progressive.jpg", "cut.jpg", "plain.png"}) {
    const QString path = dir.path() + "/" + name;
    const PictureParts ours = DecodeSkinImageParts(path, rects);
    const PictureParts whole = StackParts(LoadSkinImageFile(path), rects);
    EXPECT_EQ(ours.places, whole.places) << name;
    ExpectSamePixels(ours.stack, whole.stack, name);
  }
  // Beyond the picture, nothing.
  const PictureParts parts = DecodeSkinImageParts(dir.path() + "/colour.jpg", rects);
  EXPECT_EQ(qAlpha(parts.stack.pixel(parts.find(rects[2])->x() + 10, parts.find(rects[2])->y() + 1)), 0);
  EXPECT_EQ(qAlpha(parts.stack.pixel(parts.find(rects[3])->x() + 1, parts.find(rects[3])->y() + 1)), 0);
  EXPECT_TRUE(DecodeSkinImageParts(dir.path() + "/missing.jpg", rects).stack.isNull());
}

TEST(SkinImageTest, RowsOfAPictureAreThoseOfTheWholePictureAndNoOthers) {
  QTemporaryDir dir;
  constexpr int TALL = 100;  // several bands
  const QString colour = dir.path() + "/colour.jpg", grey = dir.path() + "/grey.jpg",
                progressive = dir.path() + "/progressive.jpg", png = dir.path() + "/plain.png";
  ASSERT_TRUE(Gradient(QImage::Format_RGB32, TALL).save(colour, "JPEG"));
  ASSERT_TRUE(Gradient(QImage::Format_Grayscale8, TALL).save(grey, "JPEG"));
  QImageWriter writer(progressive, "jpeg");
  writer.setProgressiveScanWrite(true);
  ASSERT_TRUE(writer.write(Gradient(QImage::Format_RGB32, TALL)));
  ASSERT_TRUE(Gradient(QImage::Format_RGB32, TALL).save(png, "PNG"));
  struct Rows {
    int top, bottom;
  };
  // All, one row, from the middle to the end, above the top, beyond the bottom, none.
  const Rows ranges[] = {{0, TALL}, {37, 38}, {41, TALL}, {-3, 4}, {90, 140}, {10, 10}};
  for (const QString& path : {colour, grey, progressive, png}) {
    const QImage whole = path == png ? QImage(path) : QtDecoded(path);
    ASSERT_FALSE(whole.isNull());
    const bool jpeg = path != png;
    for (const Rows& r : ranges) {
      const QString what = path.section('/', -1) + QString(" %1-%2").arg(r.top).arg(r.bottom);
      QImage got(whole.size(), QImage::Format_ARGB32);
      got.fill(Qt::transparent);
      int handed = 0;
      bool opaqueRgb32 = true;
      const bool read = DecodeSkinImageRows(path, r.top, r.bottom, [&](int y, const QImage& band) {
        for (int row = 0; row < band.height(); ++row) {
          for (int x = 0; x < band.width(); ++x) got.setPixel(x, y + row, band.pixel(x, row));
        }
        handed += band.height();
        // A colour band is drawn onto the window's buffer as it is: its spare byte must say opaque
        // (QImage::pixel() would hide it).
        if (!jpeg || path == grey) return;
        opaqueRgb32 = opaqueRgb32 && band.format() == QImage::Format_RGB32;
        for (int row = 0; opaqueRgb32 && row < band.height(); ++row) {
          const auto* stored = reinterpret_cast<const QRgb*>(band.constScanLine(row));
          for (int x = 0; x < band.width(); ++x) opaqueRgb32 = opaqueRgb32 && qAlpha(stored[x]) == 0xff;
        }
      });
      EXPECT_TRUE(opaqueRgb32) << what.toStdString();
      ASSERT_TRUE(read) << what.toStdString();
      for (int y = 0; y < whole.height(); ++y) {
        const bool wanted = y >= r.top && y < r.bottom;
        if (!wanted && jpeg) {
          ASSERT_EQ(qAlpha(got.pixel(0, y)), 0) << what.toStdString() << " handed row " << y;
          continue;
        }
        if (!wanted) continue;  // other formats come whole
        for (int x = 0; x < whole.width(); ++x) {
          ASSERT_EQ(got.pixel(x, y), whole.pixel(x, y)) << what.toStdString() << " at " << x << "," << y;
        }
      }
      if (jpeg) {
        EXPECT_EQ(handed, std::max(0, std::min(r.bottom, TALL) - std::max(r.top, 0))) << what.toStdString();
      }
    }
  }
  EXPECT_FALSE(DecodeSkinImageRows(dir.path() + "/missing.jpg", 0, 10, [](int, const QImage&) {}));
}

}  // namespace
}  // namespace tamblo
