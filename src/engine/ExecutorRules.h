#pragma once
// The executor's decisions that need no service: which button a press code names, where a DPI
// switch lands, how often a macro repeats, and what input one macro step sends.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "macro/MacroRecord.h"
#include "settings/MouseSettings.h"

namespace tamblo {

inline constexpr int MACRO_LOOP_REPEATS = 100000;  // hold mode: until the button is released
inline constexpr int SHORTCUT_PAUSE_MS = 20;       // between the letter's press and release
inline constexpr int ALT_RELEASES_ON_CLOSE = 6;

// The button (0-based) whose press code (0xF0 + its hardware number) is code.
std::optional<int> ButtonOfPressCode(uint8_t code);

// The DPI level after a switch from level with step (-1 down, 1 up, anything else cycles).
// A level counts as enabled when its flag is exactly 1. With no enabled level to go to, the level
// stays. Levels outside 0..3 never index the flags.
int NextDpiLevel(int level, int step, const std::array<uint8_t, DPI_LEVEL_COUNT>& dpiSetEnable);

// How many times a macro plays: MACRO_LOOP_REPEATS in hold mode, else once, or repeatCount when
// repeatMode is not 0.
int MacroRepetitions(int32_t macroMode2, const MacroRecord& macro);

// Keys sent with KEYEVENTF_EXTENDEDKEY during playback.
bool IsExtendedMacroKey(uint8_t key);
// The scan code sent with a macro key: fixed for PRINT SCREEN, PAUSE and LWIN, else MapVirtualKey.
uint8_t MacroScanCode(uint8_t key);

// What one macro step sends: nothing, a keybd_event or a mouse_event.
struct StepInput {
  enum class Kind { None, Key, MouseButton } kind = Kind::None;
  uint8_t vk = 0;
  uint8_t scan = 0;
  uint32_t flags = 0;  // keybd_event flags, or the one mouse_event button flag
  friend bool operator==(const StepInput&, const StepInput&) = default;
};
StepInput MacroStepInput(const MacroEvent& event);

// The mouse_event flag that releases the button `flag` presses; any other flag comes back as it is.
uint32_t ButtonReleaseFlag(uint32_t flag);

// What a macro has pressed and not yet released. A macro cut short lets go of it: a key left
// down on Linux repeats until something releases it.
class HeldInputs {
 public:
  void note(const StepInput& input);
  // Key-ups and button-ups for everything still held, last pressed first.
  std::vector<StepInput> releases() const;

 private:
  std::vector<StepInput> held_;  // the presses, in order
};

}  // namespace tamblo
