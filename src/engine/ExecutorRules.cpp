#include "engine/ExecutorRules.h"

#include <algorithm>

#include "device/MouseProtocol.h"
#include "platform/input/InputSynth.h"
#include "platform/input/VirtualKeyMap.h"

namespace tamblo {
namespace {

constexpr int DPI_DOWN = -1;
constexpr int DPI_UP = 1;
constexpr uint8_t LEVEL_ENABLED = 1;

constexpr uint8_t VK_PAUSE = 19;
constexpr uint8_t VK_SNAPSHOT = 44;
constexpr uint8_t VK_LWIN = 91;
constexpr uint8_t SNAPSHOT_SCAN = 0x37;
constexpr uint8_t PAUSE_SCAN = 0x45;
constexpr uint8_t LWIN_SCAN = 0x5B;

// LWIN, RMENU, RCONTROL, RSHIFT, APPS, LEFT, RIGHT, UP, DOWN, SNAPSHOT, INSERT, HOME, PRIOR,
// NEXT, END, DELETE, NUMLOCK, DIVIDE. RWIN is not among them.
constexpr uint8_t kExtendedKeys[] = {91, 165, 163, 161, 93, 37, 39, 38,  40,
                                     44, 45,  36,  33,  34, 35, 46, 144, 111};

bool Enabled(const std::array<uint8_t, DPI_LEVEL_COUNT>& enable, int level) {
  return level >= 0 && level < DPI_LEVEL_COUNT && enable[level] == LEVEL_ENABLED;
}

}  // namespace

std::optional<int> ButtonOfPressCode(uint8_t code) {
  for (int button = 0; button < BUTTON_COUNT; ++button) {
    if (code == PRESS_CODE_BASE + hardwareButtonId[button]) return button;
  }
  return std::nullopt;
}

int NextDpiLevel(int level, int step, const std::array<uint8_t, DPI_LEVEL_COUNT>& dpiSetEnable) {
  if (step == DPI_DOWN) {
    for (int l = std::min(level - 1, DPI_LEVEL_COUNT - 1); l >= 0; --l) {
      if (Enabled(dpiSetEnable, l)) return l;
    }
    return level;
  }
  if (step == DPI_UP) {
    for (int l = std::max(level + 1, 0); l < DPI_LEVEL_COUNT; ++l) {
      if (Enabled(dpiSetEnable, l)) return l;
    }
    return level;
  }
  // Cycle: the levels after this one, wrapping round; the current level itself comes last.
  int from = ((level % DPI_LEVEL_COUNT) + DPI_LEVEL_COUNT) % DPI_LEVEL_COUNT;
  for (int k = 1; k <= DPI_LEVEL_COUNT; ++k) {
    int l = (from + k) % DPI_LEVEL_COUNT;
    if (Enabled(dpiSetEnable, l)) return l;
  }
  return level;
}

int MacroRepetitions(int32_t macroMode2, const MacroRecord& macro) {
  if (macroMode2 != 0) return MACRO_LOOP_REPEATS;
  if (macro.repeatMode == 0) return 1;
  return macro.repeatCount;
}

bool IsExtendedMacroKey(uint8_t key) {
  for (uint8_t extended : kExtendedKeys) {
    if (key == extended) return true;
  }
  return false;
}

uint8_t MacroScanCode(uint8_t key) {
  switch (key) {
    case VK_SNAPSHOT:
      return SNAPSHOT_SCAN;
    case VK_PAUSE:
      return PAUSE_SCAN;
    case VK_LWIN:
      return LWIN_SCAN;
    default:
      return MapVirtualKeyToScan(key);
  }
}

StepInput MacroStepInput(const MacroEvent& event) {
  bool press = event.action == ACTION_PRESS;
  if (!press && event.action != ACTION_RELEASE) return {};
  if (event.key >= KEY_MOUSE_LEFT) {
    uint32_t flag = event.key == KEY_MOUSE_LEFT    ? (press ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP)
                    : event.key == KEY_MOUSE_RIGHT ? (press ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP)
                                                   : (press ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP);
    return {StepInput::Kind::MouseButton, 0, 0, flag};
  }
  uint32_t flags = IsExtendedMacroKey(event.key) ? KEYEVENTF_EXTENDEDKEY : 0;
  if (!press) flags |= KEYEVENTF_KEYUP;
  return {StepInput::Kind::Key, event.key, MacroScanCode(event.key), flags};
}

namespace {

constexpr uint32_t KEY_IDENTITY_FLAGS = KEYEVENTF_EXTENDEDKEY;  // the flags that pick the key

bool SameKeyOrButton(const StepInput& a, const StepInput& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == StepInput::Kind::Key) {
    return a.vk == b.vk && (a.flags & KEY_IDENTITY_FLAGS) == (b.flags & KEY_IDENTITY_FLAGS);
  }
  return ButtonReleaseFlag(a.flags) == ButtonReleaseFlag(b.flags);
}

}  // namespace

uint32_t ButtonReleaseFlag(uint32_t flag) {
  switch (flag) {
    case MOUSEEVENTF_LEFTDOWN:
      return MOUSEEVENTF_LEFTUP;
    case MOUSEEVENTF_RIGHTDOWN:
      return MOUSEEVENTF_RIGHTUP;
    case MOUSEEVENTF_MIDDLEDOWN:
      return MOUSEEVENTF_MIDDLEUP;
    default:
      return flag;
  }
}

void HeldInputs::note(const StepInput& input) {
  if (input.kind == StepInput::Kind::None) return;
  std::erase_if(held_, [&](const StepInput& held) { return SameKeyOrButton(held, input); });
  const bool press = input.kind == StepInput::Kind::Key ? (input.flags & KEYEVENTF_KEYUP) == 0
                                                        : ButtonReleaseFlag(input.flags) != input.flags;
  if (press) held_.push_back(input);
}

std::vector<StepInput> HeldInputs::releases() const {
  std::vector<StepInput> releases;
  for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
    StepInput release = *it;
    if (release.kind == StepInput::Kind::Key) {
      release.flags |= KEYEVENTF_KEYUP;
    } else {
      release.flags = ButtonReleaseFlag(release.flags);
    }
    releases.push_back(release);
  }
  return releases;
}

}  // namespace tamblo
