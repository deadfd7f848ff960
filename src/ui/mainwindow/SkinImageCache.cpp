#include "ui/mainwindow/SkinImageCache.h"

#include <sys/stat.h>

#include <algorithm>

namespace tamblo {

SkinImageCache::SkinImageCache(Decoder decode) : decode_(std::move(decode)) {}

QImage SkinImageCache::get(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
    entries_.remove(path);
    return {};
  }
  constexpr long long NS = 1000000000LL;
  const FileStamp stamp{static_cast<unsigned long long>(st.st_ino), static_cast<long long>(st.st_size),
                        st.st_mtim.tv_sec * NS + st.st_mtim.tv_nsec,
                        st.st_ctim.tv_sec * NS + st.st_ctim.tv_nsec};
  auto it = entries_.find(path);
  if (it != entries_.end() && it->stamp == stamp) return it->image;
  ++decodes_;
  Entry entry{stamp, decode_(path)};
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
