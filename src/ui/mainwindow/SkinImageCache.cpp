#include "ui/mainwindow/SkinImageCache.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <QPainter>

#include <algorithm>

namespace tamblo {
namespace {

struct Mapping {
  void* address;
  size_t length;
};

void Unmap(void* info) {
  auto* mapping = static_cast<Mapping*>(info);
  ::munmap(mapping->address, mapping->length);
  delete mapping;
}

// An RGB32 picture over an anonymous mapping: pages never written take no memory. Null on failure.
QImage SparseImage(QSize size) {
  const qsizetype bytesPerLine = static_cast<qsizetype>(size.width()) * 4;
  const size_t length = static_cast<size_t>(bytesPerLine) * static_cast<size_t>(size.height());
  if (length == 0) return {};
  void* address = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (address == MAP_FAILED) return {};
  return QImage(static_cast<uchar*>(address), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
                Unmap, new Mapping{address, length});
}

}  // namespace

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
  Entry entry{stamp, decode_(path), false, {}};
  entries_.insert(path, entry);
  return entry.image;
}

QImage SkinImageCache::getParts(const QString& path, const QRegion& parts) {
  FileStamp stamp;
  if (!Stamp(path, stamp)) {
    entries_.remove(path);
    return {};
  }
  Entry entry;
  if (auto it = entries_.find(path); it != entries_.end()) {
    if (it->stamp == stamp && it->partial && ((parts & it->image.rect()) - it->filled).isEmpty())
      return it->image;
    // Taken out, so that the picture is not shared while it is filled in (a shared one would be copied).
    if (it->stamp == stamp && it->partial) entry = std::move(*it);
    entries_.erase(it);
  }
  ++decodes_;
  const QImage whole = decode_(path);
  if (whole.isNull()) return {};
  if (entry.image.isNull() || entry.image.size() != whole.size()) {
    entry = Entry{stamp, SparseImage(whole.size()), true, {}};
    if (entry.image.isNull()) entry.image = QImage(whole.size(), QImage::Format_RGB32);
  }
  const QRegion missing = (parts & whole.rect()) - entry.filled;
  {
    QPainter painter(&entry.image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : missing) painter.drawImage(r.topLeft(), whole, r);
  }
  entry.filled += missing;
  entries_.insert(path, entry);
  return entry.image;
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
