#pragma once
// Verdict lines on the VM's serial console, counted by summarize.sh: "PASS what", "FAIL what: why",
// and "METRIC text" for figures the run reports.

#include <cstdio>
#include <string>

namespace tamblo::vmtest {

class Checks {
 public:
  // Returns ok, so a step that failed can skip what depends on it.
  bool check(bool ok, const std::string& what, const std::string& why = {}) {
    if (ok) {
      std::printf("PASS %s\n", what.c_str());
    } else {
      ++failed_;
      std::printf("FAIL %s%s%s\n", what.c_str(), why.empty() ? "" : ": ", why.c_str());
    }
    std::fflush(stdout);
    return ok;
  }

  void metric(const std::string& text) {
    std::printf("METRIC %s\n", text.c_str());
    std::fflush(stdout);
  }

  int exitCode() const { return failed_ == 0 ? 0 : 1; }

 private:
  int failed_ = 0;
};

}  // namespace tamblo::vmtest
