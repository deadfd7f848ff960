#pragma once
// Keeps every event an EvdevInputSynth sends.

#include <memory>
#include <vector>

#include "platform/input/EvdevInput.h"

namespace tamblo::test {

class RecordingEvdevSink : public EvdevSink {
 public:
  explicit RecordingEvdevSink(std::shared_ptr<std::vector<EvdevKeyEvent>> log) : log_(std::move(log)) {}
  void send(const EvdevKeyEvent& event) override { log_->push_back(event); }

 private:
  std::shared_ptr<std::vector<EvdevKeyEvent>> log_;  // outlives the sink, so shutdown shows
};

}  // namespace tamblo::test
