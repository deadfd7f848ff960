#include "platform/input/DeferredInputSynth.h"

#include <utility>

namespace tamblo {

DeferredInputSynth::DeferredInputSynth(std::function<InputBackend()> select) : select_(std::move(select)) {}

DeferredInputSynth::~DeferredInputSynth() {
  // A choice never begun is not begun now, only to be let go of.
  std::call_once(started_, [] {});
  if (selecting_.valid()) backend();
}

void DeferredInputSynth::start() {
  std::call_once(started_, [this] { selecting_ = std::async(std::launch::async, std::move(select_)); });
}

const InputBackend& DeferredInputSynth::backend() {
  std::call_once(taken_, [this] {
    start();
    backend_ = selecting_.get();
  });
  return backend_;
}

void DeferredInputSynth::key(uint8_t vk, uint8_t scan, uint32_t flags) {
  backend().synth->key(vk, scan, flags);
}

void DeferredInputSynth::mouseButton(uint32_t flag) {
  backend().synth->mouseButton(flag);
}

}  // namespace tamblo
