#pragma once
// The window as the plain logic sees it, for tests: counts repaints and the two ends, keeps the
// messages shown. Safe to call from worker threads. onRepaint lets a test put the repaint into a
// log of its own, in order with the other calls it records.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ui.h"

namespace tamblo::test {

class RecordingUi : public Ui {
 public:
  void repaint() override {
    ++repaints;
    if (onRepaint) onRepaint();
  }
  void message(std::string_view text) override {
    std::lock_guard lock(mutex_);
    messages_.emplace_back(text);
  }
  void closeProgram() override { ++closes; }
  void endProgram() override { ++ends; }

  // Back to nothing recorded, for a fixture that starts a case again.
  void clear() {
    repaints = 0;
    closes = 0;
    ends = 0;
    std::lock_guard lock(mutex_);
    messages_.clear();
  }

  std::vector<std::string> messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }

  std::atomic<int> repaints{0};
  std::atomic<int> closes{0};
  std::atomic<int> ends{0};
  std::function<void()> onRepaint;  // set before the logic runs

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> messages_;
};

}  // namespace tamblo::test
