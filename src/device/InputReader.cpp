#include "device/InputReader.h"

#include <algorithm>
#include <vector>

#include "device/InputDecoder.h"

namespace tamblo {

namespace {
// Bytes 0 and 1 are all the decoder looks at.
constexpr std::size_t MIN_READ_LENGTH = 2;
}  // namespace

InputReader::InputReader(DeviceLink& link, SettingsStore& store, HandOff& handOff, RunState& run, Ui& ui)
    : link_(link), store_(store), handOff_(handOff), run_(run), ui_(ui) {}

InputReader::~InputReader() {
  stop();
}

void InputReader::start() {
  if (thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
}

void InputReader::stop() {
  stopping_ = true;
  link_.WakeReadWaiters();
  {
    std::lock_guard lock(currentMutex_);
    if (current_) current_->cancel();
  }
  if (thread_.joinable()) thread_.join();
}

bool InputReader::setCurrent(std::shared_ptr<HidHandle> handle) {
  std::lock_guard lock(currentMutex_);
  // Checked under the lock that stop() takes, so a handle set here is always cancelled by stop().
  if (stopping_) return false;
  current_ = std::move(handle);
  return true;
}

void InputReader::run() {
  if (realtime_) realtime_->forCurrentThread();
  std::shared_ptr<HidHandle> failed;
  std::vector<uint8_t> report;
  while (!stopping_) {
    const ReadChannel channel = link_.WaitForReadChannel(failed, stopping_);
    if (!channel.handle || !setCurrent(channel.handle)) break;
    report.assign(std::max(channel.inputReportLength, MIN_READ_LENGTH), 0);
    for (;;) {
      const auto length = channel.handle->read(report);
      if (!length) break;
      const bool holdMode = store_.lock()->settings.macroMode2 != 0;
      const auto outcome = DecodeInputReport(std::span(report).first(*length), holdMode, handOff_, run_);
      if (outcome == InputOutcome::RunClick) ui_.repaint();
    }
    // The handle failed (mouse gone, handle released): wait for the next one, not for this one again.
    failed = channel.handle;
    setCurrent(nullptr);
  }
}

}  // namespace tamblo
