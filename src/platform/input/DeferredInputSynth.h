#pragma once
// The input backend chosen on a thread of its own: opening the X display and asking it for XTest
// and its keyboard map takes a few ms, and keeps the X server busy while the window is being
// made. The choice begins when asked to (once the window is up), or at the first event or the
// first question about it, which wait for it; from any thread.

#include <functional>
#include <future>
#include <mutex>

#include "platform/input/InputBackend.h"

namespace tamblo {

class DeferredInputSynth : public InputSynth {
 public:
  explicit DeferredInputSynth(std::function<InputBackend()> select);
  ~DeferredInputSynth() override;  // waits for a choice begun, then lets go of the backend here

  // Begins the choice on its thread; nothing when it has begun.
  void start();
  const InputBackend& backend();
  void key(uint8_t vk, uint8_t scan, uint32_t flags) override;
  void mouseButton(uint32_t flag) override;

 private:
  std::function<InputBackend()> select_;
  std::once_flag started_;
  std::future<InputBackend> selecting_;
  std::once_flag taken_;
  InputBackend backend_;
};

}  // namespace tamblo
