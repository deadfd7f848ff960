#include "skin/SkinPrefetch.h"

#include <sys/stat.h>

#include <QFile>
#include <future>
#include <map>
#include <memory>
#include <mutex>

#include "skin/SkinImage.h"

namespace tamblo {
namespace {

struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  constexpr long long NS = 1000000000LL;
  return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * NS + st.st_mtim.tv_nsec};
}

struct Prefetched {
  FileStamp stamp;  // taken before decoding
  std::shared_future<QImage> image;
};

struct Registry {
  std::mutex mutex;
  std::map<QString, Prefetched> pending;
  std::future<void> worker;  // waited for at exit by its destructor
};

Registry& Prefetches() {
  static Registry registry;
  return registry;
}

}  // namespace

void PrefetchSkinImages(const std::string& skinDir, const std::vector<std::string_view>& names) {
  std::vector<std::pair<QString, std::shared_ptr<std::promise<QImage>>>> jobs;
  Registry& registry = Prefetches();
  std::lock_guard lock(registry.mutex);
  if (registry.worker.valid()) return;  // one batch, at start-up
  for (std::string_view name : names) {
    const QString path = QString::fromStdString(skinDir + std::string(name));
    auto promise = std::make_shared<std::promise<QImage>>();
    registry.pending[path] = {StampOf(path), promise->get_future().share()};
    jobs.emplace_back(path, std::move(promise));
  }
  registry.worker = std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
    for (const auto& [path, promise] : jobs) promise->set_value(DecodeSkinImageFile(path));
    jobs.clear();  // the pictures now belong to the registry alone
  });
}

std::optional<QImage> TakePrefetchedSkinImage(const QString& path) {
  Prefetched found;
  {
    Registry& registry = Prefetches();
    std::lock_guard lock(registry.mutex);
    const auto it = registry.pending.find(path);
    if (it == registry.pending.end()) return std::nullopt;
    found = std::move(it->second);
    registry.pending.erase(it);
  }
  QImage image = found.image.get();
  if (!found.stamp.exists || !(StampOf(path) == found.stamp)) return std::nullopt;
  return image;
}

void ReleasePrefetchedSkinImages() {
  std::map<QString, Prefetched> dropped;
  Registry& registry = Prefetches();
  std::lock_guard lock(registry.mutex);
  dropped.swap(registry.pending);
  // Finished before the program goes on to end: the decoder uses Qt's image plugins.
  if (registry.worker.valid()) registry.worker.wait();
}

}  // namespace tamblo
