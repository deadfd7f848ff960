#include "settings/FunctionCodes.h"

#include <array>

namespace tamblo {
namespace {

constexpr int SUB_MENU_DPI_ROW = 7;        // mouse functions and DPI up/down
constexpr int SUB_MENU_MEDIA_ROW = 8;      // media keys
constexpr int SUB_MENU_MACRO_ROW = 9;      // one row per macro
constexpr int SUB_MENU_SHORTCUT_ROW = 10;  // editing shortcuts, programs, next configuration
constexpr int FIRST_SUB_DPI_CODE = 11;
constexpr int FIRST_SUB_MEDIA_CODE = 21;
constexpr int FIRST_SHORTCUT_CODE = 31;
constexpr int DPI_REPORT_OFFSET = 4;    // 11..16 report 7..12
constexpr int MEDIA_REPORT_OFFSET = 8;  // 21..25 report 13..17

FunctionCode Handed(int code, int menuRow, int subMenuRow, SoftwareAction action, int dpiStep = 0) {
  return {code, menuRow, subMenuRow, REPORT_HANDED_BACK, 0, action, dpiStep};
}

std::array<FunctionCode, FUNCTION_CODE_COUNT> BuildTable() {
  std::array<FunctionCode, FUNCTION_CODE_COUNT> table{};
  for (int code = 0; code < FUNCTION_CODE_COUNT; ++code) table[code].code = code;

  table[0].reportCode = 0;
  for (int code = 1; code <= 5; ++code) table[code] = {code, code, 0, static_cast<uint8_t>(code)};
  table[6] = Handed(6, 6, 0, SoftwareAction::CycleDpi, 2);
  // 7..10 and 20: no menu row and no report code of their own.
  for (int code = FIRST_SUB_DPI_CODE; code <= 16; ++code) {
    table[code] = {code, SUB_MENU_DPI_ROW, code - FIRST_SUB_DPI_CODE + 1,
                   static_cast<uint8_t>(code - DPI_REPORT_OFFSET)};
  }
  table[17] = Handed(17, SUB_MENU_DPI_ROW, 7, SoftwareAction::DpiUp, 1);
  table[18] = Handed(18, SUB_MENU_DPI_ROW, 8, SoftwareAction::DpiDown, -1);
  table[COLOUR_PICK_FUNCTION].replacedBy = COLOUR_PICK_REPLACEMENT;
  for (int code = FIRST_SUB_MEDIA_CODE; code <= 25; ++code) {
    table[code] = {code, SUB_MENU_MEDIA_ROW, code - FIRST_SUB_MEDIA_CODE + 1,
                   static_cast<uint8_t>(code - MEDIA_REPORT_OFFSET)};
  }
  table[26] = Handed(26, SUB_MENU_MEDIA_ROW, 6, SoftwareAction::VolumeMute);
  for (int code = 27; code <= 30; ++code) table[code] = Handed(code, 0, 0, SoftwareAction::None);
  constexpr std::array shortcuts = {
      SoftwareAction::Copy,
      SoftwareAction::Paste,
      SoftwareAction::SelectAll,
      SoftwareAction::Undo,
      SoftwareAction::CloseWindow,
      SoftwareAction::OpenComputer,
      SoftwareAction::LockWorkstation,
      SoftwareAction::StartCalculator,
      SoftwareAction::StartCommandPrompt,
      SoftwareAction::NextConfig,
  };
  for (int row = 0; row < static_cast<int>(shortcuts.size()); ++row) {
    const int code = FIRST_SHORTCUT_CODE + row;
    table[code] = Handed(code, SUB_MENU_SHORTCUT_ROW, row + 1, shortcuts[row]);
  }
  for (int code = FIRST_MACRO_FUNCTION; code < FUNCTION_CODE_COUNT; ++code) {
    table[code] =
        Handed(code, SUB_MENU_MACRO_ROW, code - FIRST_MACRO_FUNCTION + 1, SoftwareAction::PlayMacro);
  }
  return table;
}

}  // namespace

bool IsKnownFunctionCode(int code) {
  return code >= 0 && code < FUNCTION_CODE_COUNT;
}

const FunctionCode& LookupFunctionCode(int code) {
  static const std::array<FunctionCode, FUNCTION_CODE_COUNT> table = BuildTable();
  return table[IsKnownFunctionCode(code) ? code : 0];
}

}  // namespace tamblo
