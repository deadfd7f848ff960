#include "skin/SkinImage.h"

#include <QImageReader>
#include <QString>

namespace tamblo {

QImage LoadSkinImage(const std::string& skinDir, std::string_view name) {
  const std::string path = skinDir + std::string(name);
  // The format comes from the file's bytes, so a picture saved under another extension still loads.
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);  // the picture's own pixels, as stored
  return reader.read();
}

}  // namespace tamblo
