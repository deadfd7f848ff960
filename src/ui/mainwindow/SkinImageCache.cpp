#include "ui/mainwindow/SkinImageCache.h"

#include <sys/stat.h>

#include <QPainter>

#include <algorithm>

#include "skin/SkinImage.h"

namespace tamblo {
SkinImageCache::SkinImageCache(Decoder decode) : decode_(std::move(decode)) {}

bool SkinImageCache::Stamp(const QString& path, FileStamp& stamp) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
  constexpr long long NS = 1000000000LL;
  stamp = {static_cast<unsigned long long>(st.st_ino), static_cast<long long>(st.st_size),
           st.st_mtim.tv_sec * NS + st.st_mtim.tv_nsec, st.st_ctim.tv_sec * NS + st.st_ctim.tv_nsec};
  return true;
}

QImage SkinImageCache::get(const QString& path) {
  FileStamp stamp;
  if (!Stamp(path, stamp)) {
    entries_.remove(path);
    return {};
  }
  auto it = entries_.find(path);
  if (it != entries_.end() && it->stamp == stamp && !it->partial) return it->image;
  ++decodes_;
  Entry entry{stamp, PackedPicture(decode_(path)), false, {}};
  entries_.insert(path, entry);
  return entry.image;
}

const QPoint* SkinImageCache::Parts::find(const QRect& rect) const {
  for (const auto& [from, at] : places) {
    if (from == rect) return &at;
  }
  return nullptr;
}

SkinImageCache::Parts SkinImageCache::getParts(const QString& path, const std::vector<QRect>& rects) {
  FileStamp stamp;
  if (!Stamp(path, stamp)) {
    entries_.remove(path);
    return {};
  }
  Parts held;
  if (auto it = entries_.find(path); it != entries_.end() && it->stamp == stamp && it->partial) {
    const bool all =
        std::all_of(rects.begin(), rects.end(), [&](const QRect& r) { return it->parts.find(r); });
    if (all) return it->parts;
    held = it->parts;
  }
  ++decodes_;
  const QImage whole = decode_(path);
  if (whole.isNull()) {
    entries_.remove(path);
    return {};
  }
  // The rectangles held so far and the new ones, one under the other.
  std::vector<QRect> wanted;
  for (const auto& place : held.places) wanted.push_back(place.first);
  for (const QRect& r : rects) {
    if (!r.isEmpty() && std::find(wanted.begin(), wanted.end(), r) == wanted.end()) wanted.push_back(r);
  }
  int width = 0, height = 0;
  for (const QRect& r : wanted) {
    width = std::max(width, r.width());
    height += r.height();
  }
  Parts parts;
  // Transparent where a rectangle reaches beyond the picture: a copy from there draws nothing, as
  // from the whole picture.
  parts.stack = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  parts.stack.fill(Qt::transparent);
  {
    QPainter painter(&parts.stack);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int y = 0;
    for (const QRect& r : wanted) {
      painter.drawImage(QPoint(0, y), whole, r);
      parts.places.emplace_back(r, QPoint(0, y));
      y += r.height();
    }
  }
  Entry entry{stamp, {}, true, parts};
  entries_.insert(path, entry);
  return parts;
}

void SkinImageCache::keepOnly(std::initializer_list<QString> paths) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (std::find(paths.begin(), paths.end(), it.key()) == paths.end()) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tamblo
