#pragma once
// Where the pointer is and what it is doing over the main window. Owned by the window thread;
// the function menu and the warning dialog read selectedSlot and menuAnchor.

#include <array>
#include <cstdint>

#include "skin/LayoutRegion.h"

namespace tamblo {

enum Page : int { PAGE_MAIN = 0, PAGE_ADVANCED = 1, PAGE_COLOR = 2 };

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct InteractionState {
  int currentPage = PAGE_MAIN;
  // No region until the pointer is seen: a first paint must not show the save region hovered.
  int32_t hoverMain = NO_REGION;
  int32_t hoverColor = NO_REGION;
  int32_t hoverAdvanced = NO_REGION;
  std::array<int32_t, 3> hoverPrevious{NO_REGION, NO_REGION, NO_REGION};
  bool pressedVisual = false;
  bool functionMenuOpen = false;
  int32_t selectedSlot = 0;  // 17..22: the slot whose function menu was opened last
  ScreenPoint menuAnchor;    // top-left of the function menu and the warning dialog
};

}  // namespace tamblo
