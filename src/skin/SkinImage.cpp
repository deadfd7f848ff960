#include "skin/SkinImage.h"

#include <QImageReader>
#include <QString>

namespace tamblo {

QImage LoadSkinImageFile(const QString& path) {
  // The format comes from the file's bytes, so a picture saved under another extension still loads.
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);  // the picture's own pixels, as stored
  return reader.read();
}

QImage LoadSkinImage(const std::string& skinDir, std::string_view name) {
  return LoadSkinImageFile(QString::fromStdString(skinDir + std::string(name)));
}

}  // namespace tamblo
