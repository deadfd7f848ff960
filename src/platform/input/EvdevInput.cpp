#include "platform/input/EvdevInput.h"

#include <linux/input-event-codes.h>

#include <algorithm>

namespace tamblo {

std::optional<EvdevKeyEvent> TranslateKeyEvent(uint8_t vk, uint32_t flags, KeyLayout* layout) {
  std::optional<uint16_t> code = KeyForVirtualKey(vk, (flags & KEYEVENTF_EXTENDEDKEY) != 0, layout);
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

EvdevInputSynth::EvdevInputSynth(std::unique_ptr<EvdevSink> sink, std::unique_ptr<KeyLayout> layout)
    : sink_(std::move(sink)), layout_(std::move(layout)) {}

EvdevInputSynth::~EvdevInputSynth() {
  releaseAll();
}

void EvdevInputSynth::key(uint8_t vk, uint8_t /*scan*/, uint32_t flags) {
  std::lock_guard guard(mutex_);  // the layout is asked from one thread at a time
  std::optional<EvdevKeyEvent> event = TranslateKeyEvent(vk, flags, layout_.get());
  if (!event) return;
  if (const std::optional<char> letter = LetterOfVirtualKey(vk)) {
    uint16_t& downOn = letterKeyDown_[*letter - 'a'];
    if (event->down) {
      downOn = event->code;
    } else if (downOn != 0) {
      event->code = downOn;
      downOn = 0;
    }
  }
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
  letterKeyDown_ = {};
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
