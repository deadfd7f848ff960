#include "platform/ini/FileWriter.h"

namespace tamblo {

FileWriter::FileWriter(FileSystem& files, Mode mode) : files_(files), mode_(mode) {
  if (mode_ == Mode::WriterThread) thread_ = std::thread([this] { run(); });
}

FileWriter::~FileWriter() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void FileWriter::setFailureSink(SaveFailureSink sink) {
  sink_ = std::move(sink);
}

void FileWriter::report(const SaveFailure& failure) const {
  if (sink_) sink_(failure);
}

void FileWriter::replace(std::string path, std::string bytes) {
  if (mode_ == Mode::CallerThread) {
    if (const int error = files_.replace(path, bytes)) report({path, error});
    return;
  }
  {
    std::lock_guard lock(mutex_);
    // A newer whole file makes a queued older one of the same file pointless; only the last job
    // is merged, so replacements of different files keep their order.
    if (!queue_.empty() && queue_.back().path == path) {
      queue_.back().bytes = std::move(bytes);
    } else {
      queue_.push_back({std::move(path), std::move(bytes)});
    }
  }
  changed_.notify_all();
}

std::optional<std::string> FileWriter::pending(const std::string& path) const {
  std::lock_guard lock(mutex_);
  for (auto job = queue_.rbegin(); job != queue_.rend(); ++job) {
    if (job->path == path) return job->bytes;
  }
  if (busy_ && current_.path == path) return current_.bytes;
  return std::nullopt;
}

void FileWriter::flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void FileWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything handed in is written
    current_ = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    const int error = files_.replace(current_.path, current_.bytes);
    if (error != 0) report({current_.path, error});
    lock.lock();
    busy_ = false;
    current_ = {};
    changed_.notify_all();
  }
}

}  // namespace tamblo
