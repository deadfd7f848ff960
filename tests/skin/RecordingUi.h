#pragma once
// Records what the skin code asks of the window: the messages shown and close requests.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Ui.h"

namespace tamblo::test {

class RecordingUi : public Ui {
 public:
  void repaint(bool) override {}
  void message(std::string_view text) override { messages.emplace_back(text); }
  void closeProgram() override { ++closeCount; }
  void endProgram() override { ++endCount; }

  std::vector<std::string> messages;
  int closeCount = 0;
  int endCount = 0;
};

}  // namespace tamblo::test
