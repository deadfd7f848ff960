// Loading skin pictures: by the format their bytes name, by header for the size, and from the
// start-up prefetch when the file is still the one that was decoded.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "skin/SkinImage.h"
#include "skin/SkinPrefetch.h"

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

TEST(SkinImageTest, APrefetchedPictureIsTakenOnceAndOnlyWhileItsFileIsUnchanged) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const QString kept = dir.path() + "/kept.png", changed = dir.path() + "/changed.png",
                unused = dir.path() + "/unused.png";
  for (const QString& path : {kept, changed, unused}) ASSERT_TRUE(Filled(4, 4, qRgb(1, 2, 3)).save(path));
  PrefetchSkinImages(folder, {"/kept.png", "/changed.png", "/unused.png"}, {"/kept.png"});

  const std::optional<QImage> first = TakePrefetchedSkinImage(kept);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->pixel(0, 0), qRgb(1, 2, 3));
  EXPECT_EQ(first->format(), QImage::Format_RGB888) << "packed, as asked";
  EXPECT_FALSE(TakePrefetchedSkinImage(kept).has_value()) << "taken once";

  QFile::remove(changed);
  ASSERT_TRUE(Filled(5, 5, qRgb(9, 9, 9)).save(changed));
  EXPECT_FALSE(TakePrefetchedSkinImage(changed).has_value()) << "a replaced file is decoded anew";
  EXPECT_EQ(LoadSkinImageFile(changed).pixel(0, 0), qRgb(9, 9, 9));

  ReleasePrefetchedSkinImages();
  EXPECT_FALSE(TakePrefetchedSkinImage(unused).has_value());
}

}  // namespace
}  // namespace tamblo
