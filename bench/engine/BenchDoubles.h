#pragma once
// Do-nothing services for executor benchmarks, and the percentile both report.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ActionExecutor.h"

namespace tamblo::bench {

struct NoSession : SessionActions {
  void openComputerFolder() override {}
  void lockWorkstation() override {}
  void startCalculator() override {}
  void startCommandWindow() override {}
};

struct NoHost : ExecutorHost {
  void sendDpiReport(int) override {}
  void saveDpiLevel(int) override {}
  void nextConfig() override {}
};

struct NoUi : Ui {
  void repaint() override {}
  void message(std::string_view) override {}
  void closeProgram() override {}
  void endProgram() override {}
};

inline double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

}  // namespace tamblo::bench
