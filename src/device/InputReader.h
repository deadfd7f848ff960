#pragma once
// The input reader thread: blocks in a read on the mouse's input collection and decodes each report
// (InputDecoder.h). Without a usable read handle it waits for OpenMouse to provide one instead of
// retrying; after a failed read (mouse gone) it waits for a new handle.

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "device/DeviceLink.h"
#include "device/HandOff.h"
#include "platform/Ui.h"
#include "platform/sched/RealtimeRequest.h"
#include "settings/SettingsStore.h"

namespace tamblo {

class InputReader {
 public:
  InputReader(DeviceLink& link, SettingsStore& store, HandOff& handOff, RunState& run, Ui& ui);
  ~InputReader();  // stops the thread
  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  // Before start(): the thread asks for realtime scheduling when it begins.
  void setRealtime(RealtimeRequest* realtime) { realtime_ = realtime; }
  void start();
  // Ends the thread wherever it blocks (waiting for a handle, or in a read) and joins it.
  void stop();

 private:
  void run();
  // Remembers the handle being read so stop() can cancel it; false once stopping.
  bool setCurrent(std::shared_ptr<HidHandle> handle);

  DeviceLink& link_;
  SettingsStore& store_;
  HandOff& handOff_;
  RunState& run_;
  Ui& ui_;
  RealtimeRequest* realtime_ = nullptr;
  std::atomic<bool> stopping_{false};
  std::mutex currentMutex_;
  std::shared_ptr<HidHandle> current_;
  std::thread thread_;
};

}  // namespace tamblo
