#pragma once
// Whole-file replacements done in the order they are handed in, on one writer thread (the
// program's window never waits for a disk flush) or on the caller's thread (tools and tests).
// Until a replacement is done, pending() gives the bytes it will leave, so a read right after a
// save sees the save.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/ini/AtomicFile.h"

namespace tamblo {

struct SaveFailure {
  std::string path;
  int error = 0;  // errno
};
using SaveFailureSink = std::function<void(const SaveFailure&)>;

class FileWriter {
 public:
  enum class Mode { CallerThread, WriterThread };

  FileWriter(FileSystem& files, Mode mode);
  // Waits for every replacement handed in, then ends the thread.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Called with each failed replacement, on the thread that made it; set before the first write.
  void setFailureSink(SaveFailureSink sink);
  void report(const SaveFailure& failure) const;

  void replace(std::string path, std::string bytes);
  // The bytes path will hold once the replacements handed in are done; nothing when none is left.
  std::optional<std::string> pending(const std::string& path) const;
  // Returns once every replacement handed in so far is done.
  void flush();

  FileSystem& files() { return files_; }

 private:
  struct Job {
    std::string path;
    std::string bytes;
  };
  void run();

  FileSystem& files_;
  const Mode mode_;
  SaveFailureSink sink_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  bool busy_ = false;  // the thread is writing the job it took off the queue
  Job current_;        // that job, still pending for readers
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tamblo
