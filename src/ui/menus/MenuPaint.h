#pragma once
// What one paint of the function menu, the sub-menu or the warning dialog draws: the normal
// image as the canvas, at most one rectangle copied from the over or down image to the same
// place, then the row or button texts. The widgets execute the plan with QPainter.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skin/LayoutRegion.h"
#include "skin/SkinLayout.h"
#include "ui/menus/MenuGeometry.h"

namespace tamblo {

struct MenuRgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const MenuRgb&, const MenuRgb&) = default;
};
inline constexpr MenuRgb MENU_TEXT_WHITE{255, 255, 255};
inline constexpr MenuRgb MENU_TEXT_RED{255, 0, 0};

struct MenuTextOp {
  std::string text;  // UTF-8
  int x = 0, y = 0;  // top-left of the text
  MenuRgb color;
  friend bool operator==(const MenuTextOp&, const MenuTextOp&) = default;
};

struct MenuTextSize {
  int width = 0, height = 0;
};
// Measures a text in the menus' font, as the paint will draw it.
using MenuTextMeasurer = std::function<MenuTextSize(std::string_view)>;

struct MenuPaintPlan {
  std::optional<MenuRect> highlight;  // copied from the state image to the same coordinates
  bool highlightFromDown = false;     // from the down image, else from the over image
  std::vector<MenuTextOp> texts;
};

// Centred in a box, each division truncating toward zero, as the skins are laid out for.
MenuTextOp CentredText(std::string text, const MenuRect& box, MenuRgb color, const MenuTextMeasurer& measure);

// Rows 1..10 show functionNames entries 1..10; the hovered row (any of 1..12) is copied from
// the down image while pressed, else from the over image; its text, if it has one, is red.
MenuPaintPlan PlanFunctionMenuPaint(const FunctionMenuGeometry& geometry, int functionMenuHover,
                                    bool functionMenuPressed, std::span<const std::string> functionNames,
                                    const MenuTextMeasurer& measure);

// Row j of the group shows functionNames entry codeBase + j, or the name of macro j - 1.
MenuPaintPlan PlanSubMenuPaint(const SubMenuGeometry& geometry, const SubMenuGroup& group, int subMenuHover,
                               bool subMenuPressed, std::span<const std::string> functionNames,
                               std::span<const std::string> macroNames, const MenuTextMeasurer& measure);

// Warning dialog: entry 0 is the first button (result 1), entry 1 the second (result 2),
// entry 2 the message.
inline constexpr int WARNING_FIRST_BUTTON = 1;
inline constexpr int WARNING_SECOND_BUTTON = 2;

// 1 over entry 0, else 2 over entry 1, else NO_REGION (entry 0 wins where they overlap).
int WarningHoverAt(std::span<const LayoutRegion> warningRegions, int x, int y);
// The hovered button's picture comes from the over image; all three labels are red.
MenuPaintPlan PlanWarningPaint(std::span<const LayoutRegion> warningRegions, int warningHover,
                               const MenuTextMeasurer& measure);

}  // namespace tamblo
