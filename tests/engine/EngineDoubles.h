#pragma once
// Recording stand-ins for every seam the executor uses. They share one log, so a test sees the
// order of keys, sleeps, reports and program starts together.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "common/MacroSteps.h"
#include "common/RecordingUi.h"
#include "engine/ActionExecutor.h"

namespace tamblo::test {

class EventLog {
 public:
  void add(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  size_t size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
  }
  void clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

inline std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

// "key VK SCAN FLAGS" in hex, "mouse FLAG".
class RecordingInputSynth : public InputSynth {
 public:
  explicit RecordingInputSynth(EventLog& log) : log_(log) {}
  void key(uint8_t vk, uint8_t scan, uint32_t flags) override {
    log_.add("key " + Hex(vk) + " " + Hex(scan) + " " + std::to_string(flags));
    if (onEvent) onEvent();
  }
  void mouseButton(uint32_t flag) override {
    log_.add("mouse " + Hex(flag));
    if (onEvent) onEvent();
  }
  std::function<void()> onEvent;

 private:
  EventLog& log_;
};

class RecordingSessionActions : public SessionActions {
 public:
  explicit RecordingSessionActions(EventLog& log) : log_(log) {}
  void openComputerFolder() override { log_.add("computer"); }
  void lockWorkstation() override { log_.add("lock"); }
  void startCalculator() override { log_.add("calculator"); }
  void startCommandWindow() override { log_.add("terminal"); }

 private:
  EventLog& log_;
};

class RecordingExecutorHost : public ExecutorHost {
 public:
  explicit RecordingExecutorHost(EventLog& log) : log_(log) {}
  void sendDpiReport(int level) override { log_.add("dpi " + std::to_string(level)); }
  void saveDpiLevel(int config) override { log_.add("save " + std::to_string(config)); }
  void nextConfig() override {
    log_.add("nextConfig");
    if (onNextConfig) onNextConfig();
  }
  std::function<void()> onNextConfig;

 private:
  EventLog& log_;
};

// Virtual time: a sleep moves the clock to its deadline at once. Logs "sleep +N" with the
// deadline in ms from the start, and can act after each sleep (to raise a stop request).
class FakeSleeper : public Sleeper {
 public:
  explicit FakeSleeper(EventLog& log) : log_(log) {}
  SteadyClock::time_point now() override { return clock_; }
  void sleepUntil(SteadyClock::time_point deadline) override {
    log_.add("sleep +" + std::to_string(Ms(deadline)));
    if (deadline > clock_) clock_ = deadline;
    ++sleeps;
    if (afterSleep) afterSleep(sleeps);
  }
  void interrupt() override { interrupted = true; }
  void advance(std::chrono::milliseconds by) { clock_ += by; }

  int sleeps = 0;
  std::atomic<bool> interrupted{false};
  std::function<void(int sleeps)> afterSleep;

 private:
  static long Ms(SteadyClock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t - SteadyClock::time_point{}).count();
  }
  EventLog& log_;
  SteadyClock::time_point clock_{};
};

// Everything an executor needs, recording into one log.
struct ExecutorBench {
  EventLog log;
  RecordingInputSynth input{log};
  RecordingSessionActions session{log};
  RecordingExecutorHost host{log};
  RecordingUi ui;
  FakeSleeper sleeper{log};
  SettingsStore settings;
  MacroStore macros;
  HandOff handOff;
  ExecutorServices services{input, session, host, ui, settings, macros, handOff, sleeper};

  ExecutorBench() {
    ui.onRepaint = [this] { log.add("repaint"); };
  }

  void setMacros(std::initializer_list<MacroRecord> records) {
    auto table = macros.lock();
    table->macroCount = 0;
    for (const MacroRecord& record : records) table->macros[table->macroCount++] = record;
  }
};

}  // namespace tamblo::test
