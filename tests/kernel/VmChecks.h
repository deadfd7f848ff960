#pragma once
// Verdict lines on the VM's serial console, counted by summarize.sh: "PASS what", "FAIL what: why",
// and "METRIC text" for figures the run reports.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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

  // "<what>: median N us, p99 N us, n=N" of latencies in microseconds (at least one).
  void latencyMetric(const std::string& what, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    char figures[100];
    std::snprintf(figures, sizeof figures, ": median %.0f us, p99 %.0f us, n=%zu", micros[micros.size() / 2],
                  micros[micros.size() * 99 / 100], micros.size());
    metric(what + figures);
  }

  int exitCode() const { return failed_ == 0 ? 0 : 1; }

 private:
  int failed_ = 0;
};

}  // namespace tamblo::vmtest
