#pragma once
// Colours of the owner-drawn menu items: the fill of an unselected item, and the vertical
// blue-to-cyan gradient of the selected one, one colour per pixel row.

#include <vector>

#include "ui/menus/MenuPaint.h"

namespace tamblo {

inline constexpr MenuRgb MENU_ITEM_FILL{0, 120, 153};
inline constexpr MenuRgb SELECTED_ITEM_TOP{0, 0, 255};
inline constexpr MenuRgb SELECTED_ITEM_BOTTOM{0, 255, 255};
inline constexpr MenuRgb MENU_ITEM_TEXT{255, 255, 255};
inline constexpr MenuRgb SEPARATOR_TOP_LEFT{255, 0, 0};
inline constexpr MenuRgb SEPARATOR_BOTTOM_RIGHT{0, 0, 255};

// Colours of pixel rows top..bottom-1. Each component steps by (end - start) / (bottom - top),
// truncated toward zero, so the bottom colour is usually not quite reached; components wrap
// modulo 256. An empty or inverted span has no rows.
std::vector<MenuRgb> GradientRows(int top, int bottom, MenuRgb start, MenuRgb end);

}  // namespace tamblo
