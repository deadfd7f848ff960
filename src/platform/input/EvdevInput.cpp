#include "platform/input/EvdevInput.h"

#include <linux/input-event-codes.h>

#include <algorithm>

#include "platform/input/VirtualKeyMap.h"

namespace tamblo {

std::optional<EvdevKeyEvent> TranslateKeyEvent(uint8_t vk, uint32_t flags) {
  std::optional<uint16_t> code = VirtualKeyToEvdev(vk, (flags & KEYEVENTF_EXTENDEDKEY) != 0);
  if (!code) return std::nullopt;
  return EvdevKeyEvent{EvdevDevice::Keyboard, *code, (flags & KEYEVENTF_KEYUP) == 0};
}

std::optional<EvdevKeyEvent> TranslateMouseButton(uint32_t flag) {
  switch (flag) {
    case MOUSEEVENTF_LEFTDOWN:
      return EvdevKeyEvent{EvdevDevice::Mouse, BTN_LEFT, true};
    case MOUSEEVENTF_LEFTUP:
      return EvdevKeyEvent{EvdevDevice::Mouse, BTN_LEFT, false};
    case MOUSEEVENTF_RIGHTDOWN:
      return EvdevKeyEvent{EvdevDevice::Mouse, BTN_RIGHT, true};
    case MOUSEEVENTF_RIGHTUP:
      return EvdevKeyEvent{EvdevDevice::Mouse, BTN_RIGHT, false};
    case MOUSEEVENTF_MIDDLEDOWN:
      return EvdevKeyEvent{EvdevDevice::Mouse, BTN_MIDDLE, true};
    case MOUSEEVENTF_MIDDLEUP:
      return EvdevKeyEvent{EvdevDevice::Mouse, BTN_MIDDLE, false};
    default:
      return std::nullopt;
  }
}

EvdevInputSynth::EvdevInputSynth(std::unique_ptr<EvdevSink> sink) : sink_(std::move(sink)) {}

EvdevInputSynth::~EvdevInputSynth() {
  releaseAll();
}

void EvdevInputSynth::key(uint8_t vk, uint8_t /*scan*/, uint32_t flags) {
  std::optional<EvdevKeyEvent> event = TranslateKeyEvent(vk, flags);
  if (!event) return;
  std::lock_guard guard(mutex_);
  sendLocked(*event);
}

void EvdevInputSynth::mouseButton(uint32_t flag) {
  std::optional<EvdevKeyEvent> event = TranslateMouseButton(flag);
  if (!event) return;
  std::lock_guard guard(mutex_);
  sendLocked(*event);
}

void EvdevInputSynth::releaseAll() {
  std::lock_guard guard(mutex_);
  while (!held_.empty()) {
    EvdevKeyEvent release = held_.back();
    release.down = false;
    sendLocked(release);
  }
}

void EvdevInputSynth::sendLocked(const EvdevKeyEvent& event) {
  auto same = [&](const EvdevKeyEvent& held) {
    return held.device == event.device && held.code == event.code;
  };
  held_.erase(std::remove_if(held_.begin(), held_.end(), same), held_.end());
  if (event.down) held_.push_back(event);
  // A release of something not held still goes out: it may be held by an earlier run or by the
  // close procedure's Alt releases.
  sink_->send(event);
}

}  // namespace tamblo
