#pragma once
// Row arithmetic of the function menu and its sub-menu: sizes from the mask images, which row
// lies under the pointer, which group a row opens, and where that group's sub-menu appears.

#include <cstdint>
#include <optional>

#include "settings/FunctionCodes.h"
#include "skin/LayoutRegion.h"
#include "skin/SkinFiles.h"

namespace tamblo {

// Function menu: FUNCTION_MENU_ROWS drawn rows; rows 11 and 12 are hit-tested too, and row 11
// includes the one-pixel line below row 10 that the window shows.
inline constexpr int FUNCTION_MENU_HIT_ROWS = 12;
inline constexpr int FUNCTION_MENU_WINDOW_WIDTH = 300;
inline constexpr int FUNCTION_MENU_WINDOW_HEIGHT = 300;
inline constexpr int LAST_DIRECT_ROW = 6;  // rows 1..6 assign the code equal to the row
inline constexpr int ROW_MOUSE_GROUP = 7;
inline constexpr int ROW_MEDIA_GROUP = 8;
inline constexpr int ROW_MACRO_GROUP = 9;
inline constexpr int ROW_SHORTCUT_GROUP = 10;

// Sub-menu: its mask holds SUB_MENU_ROWS rows; the window is 300 x 400 before it is cut to its rows.
inline constexpr int SUB_MENU_WINDOW_WIDTH = 300;
inline constexpr int SUB_MENU_WINDOW_HEIGHT = 400;

struct MenuRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const MenuRect&, const MenuRect&) = default;
};

struct MenuPoint {
  int x = 0, y = 0;
  friend bool operator==(const MenuPoint&, const MenuPoint&) = default;
};

struct FunctionMenuGeometry {
  int32_t menuWidth = 0;
  int32_t menuRowHeight = 0;
  int32_t menuHeight = 0;  // 10 rows and the line below them
  friend bool operator==(const FunctionMenuGeometry&, const FunctionMenuGeometry&) = default;
};
FunctionMenuGeometry FunctionMenuGeometryFromMask(int maskWidth, int maskHeight);

struct SubMenuGeometry {
  int32_t subMenuWidth = 0;
  int32_t subMenuRowHeight = 0;
  friend bool operator==(const SubMenuGeometry&, const SubMenuGeometry&) = default;
};
SubMenuGeometry SubMenuGeometryFromMask(int maskWidth, int maskHeight);

// Row `row` (from 1) of a menu whose rows are `width` wide and `rowHeight` high.
MenuRect RowRect(int row, int width, int rowHeight);
// The first of rows 1..rowCount containing the point (right and bottom edges excluded), or
// NO_REGION.
int RowAt(int x, int y, int width, int rowHeight, int rowCount);

// The part of a window of windowWidth x windowHeight that a rectangular shape of shapeWidth x
// shapeHeight at its origin leaves visible.
MenuRect VisiblePart(int windowWidth, int windowHeight, int shapeWidth, int shapeHeight);

// What a click on a function-menu row assigns directly: codes 1..6 for rows 1..6, nothing else.
std::optional<int32_t> DirectChoiceCode(int functionMenuHover);

// The group a function-menu row opens (rows 7..10).
struct SubMenuGroup {
  int rowCount = 0;
  int32_t codeBase = 0;  // row j assigns codeBase + j; also the functionNames entry of row j
  bool macros = false;   // rows show macro names (macro j - 1) instead of function names
  friend bool operator==(const SubMenuGroup&, const SubMenuGroup&) = default;
};
// macroCount is taken as 0..MAX_MACROS whatever the table says.
std::optional<SubMenuGroup> SubMenuGroupFor(int functionMenuRow, int macroCount);

// subMenuRowCount after a sub-menu is created while functionMenuHover is the given row; any
// row outside 7..10 leaves the previous count.
int SubMenuRowCount(int functionMenuHover, int macroCount, int previousRowCount);
// 0 when there are no rows: the sub-menu then shows nothing and offers nothing.
int SubMenuHeight(int subMenuRowCount, int subMenuRowHeight);

// The sub-menu's top-left corner relative to the function menu's, for rows 7..10: beside the
// menu, placed so that its group lines up with the row that opened it.
std::optional<MenuPoint> SubMenuOffset(int functionMenuRow, const FunctionMenuGeometry& menu, int macroCount);

// Where a popup of `size` wanted at `wanted` goes so that it stays inside `area` (the screen less
// its panels): moved left or up by what sticks out, never past the area's left or top edge. With
// flipLeftX, a popup that sticks out on the right goes to that x instead (a sub-menu then opens on
// the other side of its menu).
MenuPoint KeepInside(MenuPoint wanted, int width, int height, const MenuRect& area,
                     std::optional<int> flipLeftX = std::nullopt);

// The function code a release on sub-menu row subMenuHover assigns. Rows 7..10 of the
// function menu give the group's code (and that code becomes the new lastSubMenuChoice); any
// other function-menu row repeats lastSubMenuChoice. A release outside the rows (the line
// below the last one) assigns nothing.
struct SubMenuChoice {
  int32_t code = 0;
  bool fromGroup = false;  // the code was formed from the group: store it as lastSubMenuChoice
  friend bool operator==(const SubMenuChoice&, const SubMenuChoice&) = default;
};
std::optional<SubMenuChoice> SubMenuChoiceCode(int functionMenuHover, int subMenuHover, int subMenuRowCount,
                                               int32_t lastSubMenuChoice);

}  // namespace tamblo
