#include "ui/mainwindow/SkinImageCache.h"

#include <sys/stat.h>

#include <algorithm>

#include "skin/SkinImage.h"

namespace tamblo {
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

SkinImageCache::Parts SkinImageCache::getParts(const QString& path, const std::vector<QRect>& rects) {
  FileStamp stamp;
  if (!Stamp(path, stamp)) {
    entries_.remove(path);
    return {};
  }
  takePrefetch(path, stamp);
  Parts held;
  if (auto it = entries_.find(path); it != entries_.end() && it->stamp == stamp && it->partial) {
    const bool all = std::all_of(rects.begin(), rects.end(),
                                 [&](const QRect& r) { return r.isEmpty() || it->parts.find(r); });
    if (all) return it->parts;
    held = it->parts;
  }
  // The rectangles held so far and the new ones.
  std::vector<QRect> wanted;
  for (const auto& place : held.places) wanted.push_back(place.first);
  for (const QRect& r : rects) {
    if (!r.isEmpty() && std::find(wanted.begin(), wanted.end(), r) == wanted.end()) wanted.push_back(r);
  }
  ++decodes_;
  Parts parts = decodeParts_(path, wanted);
  if (parts.stack.isNull()) {
    entries_.remove(path);
    return {};
  }
  Entry entry{stamp, {}, true, parts};
  entries_.insert(path, entry);
  return parts;
}

void SkinImageCache::prefetchParts(const QString& path, const std::vector<QRect>& rects) {
  FileStamp stamp;
  if (prefetches_.count(path) || !Stamp(path, stamp)) return;
  if (auto it = entries_.find(path); it != entries_.end() && it->stamp == stamp && it->partial &&
                                     std::all_of(rects.begin(), rects.end(), [&](const QRect& r) {
                                       return r.isEmpty() || it->parts.find(r);
                                     })) {
    return;
  }
  // With the parts held already, as getParts would decode them.
  std::vector<QRect> wanted;
  if (auto it = entries_.find(path); it != entries_.end() && it->stamp == stamp && it->partial) {
    for (const auto& place : it->parts.places) wanted.push_back(place.first);
  }
  for (const QRect& r : rects) {
    if (!r.isEmpty() && std::find(wanted.begin(), wanted.end(), r) == wanted.end()) wanted.push_back(r);
  }
  prefetches_[path] = {stamp, std::async(std::launch::async, decodeParts_, path, std::move(wanted))};
}

void SkinImageCache::takePrefetch(const QString& path, const FileStamp& stamp) {
  const auto it = prefetches_.find(path);
  if (it == prefetches_.end()) return;
  Prefetch prefetch = std::move(it->second);
  prefetches_.erase(it);
  Parts parts = prefetch.parts.get();
  ++decodes_;
  // Parts of a file changed since are decoded again by the caller.
  if (prefetch.stamp == stamp && !parts.stack.isNull()) entries_.insert(path, Entry{stamp, {}, true, parts});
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
