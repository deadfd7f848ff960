#pragma once
// The window, the desktop and the rest of the program as the headless device stack in the VM sees
// them: no window, no X server, no programs to start. Calls are counted, so a check can ask what the
// logic asked for.

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/RecordingUi.h"
#include "engine/ExecutorHost.h"
#include "platform/PointerSpeed.h"
#include "platform/session/SessionActions.h"

namespace tamblo::vmtest {

using test::RecordingUi;

// A console has no pointer speed to read, so it is left alone.
class NoPointerSpeed : public PointerSpeed {
 public:
  std::optional<int> get() override { return std::nullopt; }
  void set(int) override {}
};

class CountingSession : public SessionActions {
 public:
  void openComputerFolder() override { ++calls; }
  void lockWorkstation() override { ++calls; }
  void startCalculator() override { ++calls; }
  void startCommandWindow() override { ++calls; }
  std::atomic<int> calls{0};
};

class CountingHost : public ExecutorHost {
 public:
  void sendDpiReport(int) override { ++calls; }
  void saveDpiLevel(int) override { ++calls; }
  void nextConfig() override { ++calls; }
  std::atomic<int> calls{0};
};

}  // namespace tamblo::vmtest
