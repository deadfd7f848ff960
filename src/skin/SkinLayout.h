#pragma once
// The layout model: every region table and text the windows take from the skin's layout files.
// Written once at start-up, read afterwards (painting rewrites a few labels, see the painters).

#include <array>
#include <cstdint>
#include <string>

#include "skin/LayoutRegion.h"

namespace tamblo {

inline constexpr int MAIN_REGION_COUNT = 80;
inline constexpr int COLOR_REGION_COUNT = 12;
inline constexpr int ADVANCED_REGION_COUNT = 20;
inline constexpr int WARNING_REGION_COUNT = 3;
inline constexpr int FUNCTION_NAME_COUNT = 55;  // entry 0 stays empty
inline constexpr int FIRST_FUNCTION_NAME = 1;
inline constexpr int LAST_FUNCTION_NAME = 54;
inline constexpr int CHILD_CONTROL_COUNT = 4;

// The advanced page's child controls, in the order of childControlRects.
inline constexpr int REPEAT_COUNT_EDIT = 0;  // "EDIT" 3
inline constexpr int MACRO_NAME_EDIT = 1;    // "EDIT" 4
inline constexpr int MACRO_LIST = 2;         // "MACRODISPLAY" 1
inline constexpr int STEP_LIST = 3;          // "MACRODISPLAY" 2

// left, top, right, bottom; right and bottom exclusive.
struct ChildControlRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const ChildControlRect&, const ChildControlRect&) = default;
};

struct SkinLayout {
  std::array<LayoutRegion, MAIN_REGION_COUNT> mainRegions{};
  std::array<LayoutRegion, COLOR_REGION_COUNT> colorRegions{};
  std::array<LayoutRegion, ADVANCED_REGION_COUNT> advancedRegions{};
  std::array<LayoutRegion, WARNING_REGION_COUNT> warningRegions{};
  std::array<std::string, FUNCTION_NAME_COUNT> functionNames{};
  std::array<ChildControlRect, CHILD_CONTROL_COUNT> childControlRects{};
};

}  // namespace tamblo
