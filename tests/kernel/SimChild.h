#pragma once
// The simulated mouse as a child process: commands to its stdin, its stdout record line by line,
// every wait bounded. Its stderr goes to ours, so its complaints reach the serial log.

#include <chrono>
#include <string>
#include <vector>

namespace tamblo::vmtest {

class SimChild {
 public:
  SimChild(const std::string& binary, const std::vector<std::string>& args);
  ~SimChild();  // closes its stdin (which ends it) and reaps it, killing it if it lingers
  SimChild(const SimChild&) = delete;
  SimChild& operator=(const SimChild&) = delete;

  bool started() const { return pid_ > 0; }
  bool send(const std::string& line);
  // The next stdout line, or "" when none came within `limit`.
  std::string nextLine(std::chrono::milliseconds limit);
  // Every line that arrives within `limit`.
  std::vector<std::string> linesWithin(std::chrono::milliseconds limit);

 private:
  int pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
};

}  // namespace tamblo::vmtest
