#pragma once
// The input backend chosen on a thread of its own: opening the X display and asking it for XTest
// takes a few ms the window need not wait for. The first event, or the first question about the
// choice, waits for it; from any thread.

#include <functional>
#include <future>
#include <mutex>

#include "platform/input/InputBackend.h"

namespace tamblo {

class DeferredInputSynth : public InputSynth {
 public:
  explicit DeferredInputSynth(std::function<InputBackend()> select);
  ~DeferredInputSynth() override;  // waits for the choice, then lets go of the backend here

  const InputBackend& backend();
  void key(uint8_t vk, uint8_t scan, uint32_t flags) override;
  void mouseButton(uint32_t flag) override;

 private:
  std::future<InputBackend> selecting_;
  std::once_flag taken_;
  InputBackend backend_;
};

}  // namespace tamblo
