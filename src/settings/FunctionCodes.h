#pragma once
// The function codes a button can hold (keyFunction): which menu row offers each, what the button
// report carries for it, and what the program itself does when the mouse hands the button back.

#include <cstdint>
#include <optional>

namespace tamblo {

inline constexpr int FUNCTION_CODE_COUNT = 53;   // codes 0..52
inline constexpr int FIRST_MACRO_FUNCTION = 41;  // 41..52 play macros 0..11
inline constexpr int NEXT_CONFIG_FUNCTION = 40;
inline constexpr int DEFAULT_FUNCTION = 1;       // at least one button keeps it
inline constexpr int COLOUR_PICK_FUNCTION = 19;  // refused by ApplySettings, becomes 12
inline constexpr int COLOUR_PICK_REPLACEMENT = 12;
inline constexpr uint8_t REPORT_HANDED_BACK = 0x1F;  // the mouse hands the button to the program
inline constexpr int FUNCTION_MENU_ROWS = 10;

enum class SoftwareAction {
  None,
  CycleDpi,
  DpiUp,
  DpiDown,
  VolumeMute,
  Copy,         // Ctrl+C
  Paste,        // Ctrl+V
  SelectAll,    // Ctrl+A
  Undo,         // Ctrl+Z
  CloseWindow,  // Alt+F4
  OpenComputer,
  LockWorkstation,
  StartCalculator,
  StartCommandPrompt,
  NextConfig,
  PlayMacro,
};

struct FunctionCode {
  int code = 0;
  int menuRow = 0;     // 1..10 in the function menu, 0 when no menu offers the code
  int subMenuRow = 0;  // row in the sub-menu of menuRow 7..10, 0 for direct rows
  // What the button report carries; empty where the code has none of its own (7..10, 19, 20).
  std::optional<uint8_t> reportCode;
  int replacedBy = 0;  // ApplySettings turns the code into this one first (19 -> 12), 0 otherwise
  SoftwareAction action = SoftwareAction::None;
  int dpiStep = 0;  // 2 cycle, 1 up, -1 down, 0 none
};

// Safe for any int: codes outside 0..52 give the entry of code 0 (no function, report code 0).
const FunctionCode& LookupFunctionCode(int code);
bool IsKnownFunctionCode(int code);

// The macro index a code plays, or -1.
inline constexpr int MacroIndexOfFunction(int code) {
  return code >= FIRST_MACRO_FUNCTION && code < FUNCTION_CODE_COUNT ? code - FIRST_MACRO_FUNCTION : -1;
}

}  // namespace tamblo
