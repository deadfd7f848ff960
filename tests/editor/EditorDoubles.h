#pragma once
// What the macro editor's plain and widget tests share: a keyboard they type on, and macros
// built from a list of steps.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/MacroSteps.h"
#include "macro/MacroName.h"
#include "macro/MacroRecord.h"
#include "platform/keysource/KeySource.h"

namespace tamblo::test {

class FakeKeys : public KeySource {
 public:
  bool start(Sink s, std::string& whyNot) override {
    ++starts;
    if (!available) {
      whyNot = "no keyboard here";
      return false;
    }
    sink = std::move(s);
    return true;
  }
  void stop() override { sink = nullptr; }
  bool active() const override { return sink != nullptr; }
  std::string recordingHint() const override { return hint; }
  void Key(uint8_t vk, bool down) {
    if (sink) sink(KeyEvent{down, vk});
  }

  bool available = true;
  int starts = 0;
  Sink sink;
  std::string hint;
};

// A named macro from its steps.
inline MacroRecord Macro(const char16_t* name, std::initializer_list<Step> steps, uint8_t repeatMode = 0,
                         uint16_t repeatCount = 1) {
  MacroRecord m = MakeMacro(steps, repeatMode, repeatCount);
  SetMacroName(m, name);
  return m;
}

// The table both editor tests start from: "ab" (press and release A, the current macro), "keys"
// (RETURN without a mark, then an unrecordable key; counted 7 times), "empty" (no steps, counted
// 5 times).
inline void ThreeMacros(MacroTable& table) {
  table.macros[0] = Macro(u"ab", {{65, ACTION_PRESS, 30}, {65, ACTION_RELEASE, 0}});
  table.macros[1] = Macro(u"keys", {{13, 0, 40}, {200, ACTION_PRESS, 0}}, 1, 7);
  table.macros[2] = Macro(u"empty", {}, 1, 5);
  table.macroCount = 3;
  table.currentMacro = 0;
}

}  // namespace tamblo::test
