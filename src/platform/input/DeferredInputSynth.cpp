#include "platform/input/DeferredInputSynth.h"

namespace tamblo {

DeferredInputSynth::DeferredInputSynth(std::function<InputBackend()> select)
    : selecting_(std::async(std::launch::async, std::move(select))) {}

DeferredInputSynth::~DeferredInputSynth() {
  backend();
}

const InputBackend& DeferredInputSynth::backend() {
  std::call_once(taken_, [this] { backend_ = selecting_.get(); });
  return backend_;
}

void DeferredInputSynth::key(uint8_t vk, uint8_t scan, uint32_t flags) {
  backend().synth->key(vk, scan, flags);
}

void DeferredInputSynth::mouseButton(uint32_t flag) {
  backend().synth->mouseButton(flag);
}

}  // namespace tamblo
