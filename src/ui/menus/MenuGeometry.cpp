#include "ui/menus/MenuGeometry.h"

#include <algorithm>

#include "macro/MacroRecord.h"

namespace tamblo {

FunctionMenuGeometry FunctionMenuGeometryFromMask(int maskWidth, int maskHeight) {
  FunctionMenuGeometry g;
  g.menuWidth = std::max(maskWidth, 0);
  g.menuRowHeight = std::max(maskHeight, 0) / MENU_ROWS;
  g.menuHeight = FUNCTION_MENU_ROWS * g.menuRowHeight + 1;
  return g;
}

SubMenuGeometry SubMenuGeometryFromMask(int maskWidth, int maskHeight) {
  return {std::max(maskWidth, 0), std::max(maskHeight, 0) / SUB_MENU_ROWS};
}

MenuRect RowRect(int row, int width, int rowHeight) {
  return {0, (row - 1) * rowHeight, width, rowHeight};
}

int RowAt(int x, int y, int width, int rowHeight, int rowCount) {
  for (int row = 1; row <= rowCount; ++row) {
    const MenuRect r = RowRect(row, width, rowHeight);
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return row;
  }
  return NO_REGION;
}

MenuRect VisiblePart(int windowWidth, int windowHeight, int shapeWidth, int shapeHeight) {
  return {0, 0, std::clamp(shapeWidth, 0, std::max(windowWidth, 0)),
          std::clamp(shapeHeight, 0, std::max(windowHeight, 0))};
}

std::optional<int32_t> DirectChoiceCode(int functionMenuHover) {
  if (functionMenuHover >= 1 && functionMenuHover <= LAST_DIRECT_ROW) return functionMenuHover;
  return std::nullopt;
}

std::optional<SubMenuGroup> SubMenuGroupFor(int functionMenuRow, int macroCount) {
  switch (functionMenuRow) {
    case ROW_MOUSE_GROUP:
      return SubMenuGroup{8, 10, false};  // codes 11..18
    case ROW_MEDIA_GROUP:
      return SubMenuGroup{6, 20, false};  // codes 21..26
    case ROW_MACRO_GROUP:
      return SubMenuGroup{std::clamp(macroCount, 0, MAX_MACROS), 40, true};  // codes 41..
    case ROW_SHORTCUT_GROUP:
      return SubMenuGroup{10, 30, false};  // codes 31..40
    default:
      return std::nullopt;
  }
}

int SubMenuRowCount(int functionMenuHover, int macroCount, int previousRowCount) {
  const auto group = SubMenuGroupFor(functionMenuHover, macroCount);
  return group ? group->rowCount : previousRowCount;
}

int SubMenuHeight(int subMenuRowCount, int subMenuRowHeight) {
  return subMenuRowCount <= 0 ? 0 : subMenuRowCount * subMenuRowHeight + 1;
}

std::optional<MenuPoint> SubMenuOffset(int functionMenuRow, const FunctionMenuGeometry& menu,
                                       int macroCount) {
  const int rh = menu.menuRowHeight;
  switch (functionMenuRow) {
    case ROW_MOUSE_GROUP:
      return MenuPoint{menu.menuWidth, -rh};
    case ROW_MEDIA_GROUP:
      return MenuPoint{menu.menuWidth, 2 * rh};
    case ROW_MACRO_GROUP:
      return MenuPoint{menu.menuWidth, (ROW_MACRO_GROUP - std::clamp(macroCount, 0, MAX_MACROS)) * rh};
    case ROW_SHORTCUT_GROUP:
      return MenuPoint{menu.menuWidth, 0};
    default:
      return std::nullopt;
  }
}

std::optional<SubMenuChoice> SubMenuChoiceCode(int functionMenuHover, int subMenuHover, int subMenuRowCount,
                                               int32_t lastSubMenuChoice) {
  if (subMenuHover < 1 || subMenuHover > subMenuRowCount) return std::nullopt;
  // The row count is irrelevant here; only the code base of the group is used.
  if (const auto group = SubMenuGroupFor(functionMenuHover, MAX_MACROS))
    return SubMenuChoice{group->codeBase + subMenuHover, true};
  if (lastSubMenuChoice > 0) return SubMenuChoice{lastSubMenuChoice, false};
  return std::nullopt;
}

MenuPoint KeepInside(MenuPoint wanted, int width, int height, const MenuRect& area,
                     std::optional<int> flipLeftX) {
  MenuPoint at = wanted;
  const int right = area.x + area.width;
  const int bottom = area.y + area.height;
  if (at.x + width > right) at.x = flipLeftX ? *flipLeftX : right - width;
  if (at.y + height > bottom) at.y = bottom - height;
  at.x = std::max(at.x, area.x);
  at.y = std::max(at.y, area.y);
  return at;
}

}  // namespace tamblo
