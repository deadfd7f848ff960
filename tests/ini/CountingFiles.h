#pragma once
// The real disk, with a count of the replacements made through it, and a gate that holds the
// writer thread inside a replacement until the test lets it go.

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "platform/ini/AtomicFile.h"

namespace tamblo::test {

class CountingFiles : public FileSystem {
 public:
  FileContents read(const std::string& path) override { return disk_.read(path); }
  int replace(const std::string& path, std::string_view bytes) override {
    std::unique_lock lock(mutex_);
    open_.wait(lock, [this] { return !held_; });
    ++replacements_[path];
    return disk_.replace(path, bytes);
  }
  int replacements(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = replacements_.find(path);
    return found == replacements_.end() ? 0 : found->second;
  }
  void hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void release() {
    {
      std::lock_guard lock(mutex_);
      held_ = false;
    }
    open_.notify_all();
  }

 private:
  PosixFileSystem disk_;
  mutable std::mutex mutex_;
  std::condition_variable open_;
  bool held_ = false;
  std::map<std::string, int> replacements_;
};

}  // namespace tamblo::test
