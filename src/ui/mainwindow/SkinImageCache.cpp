#include "ui/mainwindow/SkinImageCache.h"

#include <sys/stat.h>

#include <algorithm>

#include "skin/SkinImage.h"

namespace tamblo {
namespace {

// The rectangles of rects that held does not hold, each once; empty ones are never held.
std::vector<QRect> Missing(const PictureParts& held, const std::vector<QRect>& rects) {
  std::vector<QRect> missing;
  for (const QRect& r : rects) {
    if (!r.isEmpty() && !held.find(r) && std::find(missing.begin(), missing.end(), r) == missing.end())
      missing.push_back(r);
  }
  return missing;
}

}  // namespace

SkinImageCache::SkinImageCache(Decoder decode, PartsDecoder decodeParts)
    : decode_(std::move(decode)), decodeParts_(std::move(decodeParts)) {
  if (!decodeParts_) {
    decodeParts_ = [decode = decode_](const QString& path, const std::vector<QRect>& rects) {
      return StackParts(decode(path), rects);
    };
  }
}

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

SkinImageCache::Parts SkinImageCache::heldParts(const QString& path, const FileStamp& stamp) const {
  const auto it = entries_.find(path);
  return it != entries_.end() && it->stamp == stamp && it->partial ? it->parts : Parts{};
}

SkinImageCache::Parts SkinImageCache::addParts(const QString& path, const FileStamp& stamp, Parts more) {
  // Rectangles newly decoded go below those held.
  if (const Parts held = heldParts(path, stamp); !held.stack.isNull()) more = JoinParts(held, more);
  entries_.insert(path, Entry{stamp, {}, true, more});
  return more;
}

SkinImageCache::Parts SkinImageCache::getParts(const QString& path, const std::vector<QRect>& rects) {
  FileStamp stamp;
  if (!Stamp(path, stamp)) {
    entries_.remove(path);
    return {};
  }
  takePrefetch(path, stamp);
  const Parts held = heldParts(path, stamp);
  const std::vector<QRect> missing = Missing(held, rects);
  if (!held.stack.isNull() && missing.empty()) return held;
  ++decodes_;
  Parts parts = decodeParts_(path, missing);
  if (parts.stack.isNull()) {
    entries_.remove(path);
    return {};
  }
  return addParts(path, stamp, std::move(parts));
}

void SkinImageCache::prefetchParts(const QString& path, const std::vector<QRect>& rects) {
  FileStamp stamp;
  if (!Stamp(path, stamp)) return;
  takePrefetch(path, stamp);
  std::vector<QRect> missing = Missing(heldParts(path, stamp), rects);
  if (missing.empty()) return;
  prefetches_[path] = {stamp, std::async(std::launch::async, decodeParts_, path, std::move(missing))};
}

void SkinImageCache::takePrefetch(const QString& path, const FileStamp& stamp) {
  const auto it = prefetches_.find(path);
  if (it == prefetches_.end()) return;
  Prefetch prefetch = std::move(it->second);
  prefetches_.erase(it);
  Parts parts = prefetch.parts.get();
  ++decodes_;
  // Parts of a file changed since are decoded again by the caller.
  if (prefetch.stamp == stamp && !parts.stack.isNull()) addParts(path, stamp, std::move(parts));
}

void SkinImageCache::keepOnly(std::initializer_list<QString> paths) {
  std::erase_if(prefetches_, [&](const auto& prefetch) {
    return std::find(paths.begin(), paths.end(), prefetch.first) == paths.end();
  });
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (std::find(paths.begin(), paths.end(), it.key()) == paths.end()) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tamblo
