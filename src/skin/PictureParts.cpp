#include "skin/PictureParts.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "skin/JpegDecoder.h"
#include "skin/SkinImage.h"

namespace tamblo {
namespace {

constexpr int RGB_BYTES = 3;

// An empty, transparent stack for rects, with their places in it.
PictureParts EmptyStack(const std::vector<QRect>& rects) {
  int width = 0, height = 0;
  for (const QRect& r : rects) {
    width = std::max(width, r.width());
    height += std::max(r.height(), 0);
  }
  PictureParts parts;
  parts.stack = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  parts.stack.fill(Qt::transparent);
  int y = 0;
  for (const QRect& r : rects) {
    parts.places.emplace_back(r, QPoint(0, y));
    y += std::max(r.height(), 0);
  }
  return parts;
}

}  // namespace

const QPoint* PictureParts::find(const QRect& rect) const {
  for (const auto& [from, at] : places) {
    if (from == rect) return &at;
  }
  return nullptr;
}

PictureParts JoinParts(const PictureParts& above, const PictureParts& below) {
  PictureParts joined;
  const int top = above.stack.height();
  joined.stack = QImage(std::max(above.stack.width(), below.stack.width()), top + below.stack.height(),
                        QImage::Format_ARGB32_Premultiplied);
  joined.stack.fill(Qt::transparent);
  {
    QPainter painter(&joined.stack);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), above.stack);
    painter.drawImage(QPoint(0, top), below.stack);
  }
  joined.places = above.places;
  for (const auto& [from, at] : below.places) joined.places.emplace_back(from, at + QPoint(0, top));
  return joined;
}

PictureParts StackParts(const QImage& whole, const std::vector<QRect>& rects) {
  if (whole.isNull()) return {};
  PictureParts parts = EmptyStack(rects);
  QPainter painter(&parts.stack);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const auto& [from, at] : parts.places) {
    // QPainter takes an empty source as "to the picture's edge".
    if (!from.isEmpty()) painter.drawImage(at, whole, from);
  }
  return parts;
}

PictureParts DecodeSkinImageParts(const QString& path, const std::vector<QRect>& rects) {
  PictureParts parts;
  int width = 0;
  const auto begin = [&](const JpegHeader& header) -> std::optional<JpegRequest> {
    width = header.width;
    int top = header.height, bottom = 0;
    for (const QRect& r : rects) {
      if (r.isEmpty()) continue;
      top = std::min(top, r.y());
      bottom = std::max(bottom, r.y() + r.height());
    }
    parts = EmptyStack(rects);
    return JpegRequest{top, bottom, JpegPixels::Rgb};
  };
  const auto row = [&](int y, const uint8_t* pixels) {
    for (const auto& [from, at] : parts.places) {
      if (y < from.top() || y > from.bottom()) continue;
      const int left = std::max(from.left(), 0), right = std::min(from.x() + from.width(), width);
      auto* to = reinterpret_cast<QRgb*>(parts.stack.scanLine(at.y() + y - from.top()));
      for (int x = left; x < right; ++x) {
        const uint8_t* p = pixels + static_cast<ptrdiff_t>(x) * RGB_BYTES;
        to[at.x() + x - from.left()] = qRgb(p[0], p[1], p[2]);
      }
    }
  };
  if (DecodeJpegRows(QFile::encodeName(path).toStdString(), begin, row)) return parts;
  // Not a JPEG libjpeg reads (or broken): the whole picture the usual way.
  return StackParts(LoadSkinImageFile(path), rects);
}

}  // namespace tamblo
