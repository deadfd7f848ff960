#pragma once
// Runs the real ostrel-sim binary as a child process for tests: commands to its stdin, its stdout
// record line by line (with a timeout, so a missing line fails instead of hanging).

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tamblo::test {

// A private folder (mode 0700) removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class SimProcess {
 public:
  // Starts `ostrel-sim --dir dir extraArgs...` from the build's bin folder.
  explicit SimProcess(const std::string& dir, const std::vector<std::string>& extraArgs = {});
  ~SimProcess();  // ends the simulator (closing its stdin) and reaps it
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  void send(const std::string& line);
  // The next stdout line, or nothing when none came within the timeout or the output ended.
  std::optional<std::string> nextLine(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Lines until `wanted` (included); empty when it never came.
  std::vector<std::string> linesUntil(const std::string& wanted);
  // Closes stdin and returns the exit status.
  int finish();
  // Everything it wrote to stderr so far.
  std::string errors();

 private:
  int pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  std::string outBuffer_;
  std::string errBuffer_;
  std::optional<int> status_;
};

}  // namespace tamblo::test
