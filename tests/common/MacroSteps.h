#pragma once
// A macro from (key, action, delay) steps, for the tests that play or edit one.

#include <cstdint>
#include <initializer_list>

#include "macro/MacroRecord.h"

namespace tamblo::test {

struct Step {
  uint8_t key;
  uint8_t action;
  uint16_t delay;
};

inline MacroRecord MakeMacro(std::initializer_list<Step> steps, uint8_t repeatMode = 0,
                             uint16_t repeatCount = 1) {
  MacroRecord macro;
  macro.repeatMode = repeatMode;
  macro.repeatCount = repeatCount;
  for (const Step& step : steps) {
    macro.events[macro.stepCount] = {step.key, step.action};
    macro.delays[macro.stepCount] = step.delay;
    ++macro.stepCount;
  }
  return macro;
}

}  // namespace tamblo::test
