#pragma once
// An exclusive lock held on a file for as long as this object lives: flock(2) on the file itself,
// so the kernel lets it go when the process ends however it ends, and taking it writes nothing to
// disk. The file is removed when the lock is released.

#include <string>

namespace tamblo {

class ProcessLock {
 public:
  explicit ProcessLock(std::string path) : path_(std::move(path)) {}
  ~ProcessLock() { unlock(); }
  ProcessLock(const ProcessLock&) = delete;
  ProcessLock& operator=(const ProcessLock&) = delete;

  // True when this process now holds the lock; false when another one does (or the file cannot
  // be created).
  bool tryLock();
  void unlock();
  bool locked() const { return fd_ >= 0; }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace tamblo
