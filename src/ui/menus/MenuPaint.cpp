#include "ui/menus/MenuPaint.h"

namespace tamblo {

namespace {

// Entry `index` of a table read from the skin, or an empty text past its end.
const std::string& TextAt(std::span<const std::string> table, int index) {
  static const std::string none;
  if (index < 0 || static_cast<size_t>(index) >= table.size()) return none;
  return table[static_cast<size_t>(index)];
}

const LayoutRegion& WarningRegion(std::span<const LayoutRegion> regions, int index) {
  static const LayoutRegion none;
  if (index < 0 || static_cast<size_t>(index) >= regions.size()) return none;
  return regions[static_cast<size_t>(index)];
}

MenuRect RectOf(const LayoutRegion& r) {
  return {r.x, r.y, r.width, r.height};
}

}  // namespace

MenuTextOp CentredText(std::string text, const MenuRect& box, MenuRgb color,
                       const MenuTextMeasurer& measure) {
  const MenuTextSize size = measure(text);
  MenuTextOp op{std::move(text), 0, 0, color};
  op.x = box.x + (box.width - size.width) / 2;
  op.y = box.y + (box.height - size.height) / 2;
  return op;
}

MenuPaintPlan PlanFunctionMenuPaint(const FunctionMenuGeometry& geometry, int functionMenuHover,
                                    bool functionMenuPressed, std::span<const std::string> functionNames,
                                    const MenuTextMeasurer& measure) {
  MenuPaintPlan plan;
  if (functionMenuHover >= 1 && functionMenuHover <= FUNCTION_MENU_HIT_ROWS) {
    plan.highlight = RowRect(functionMenuHover, geometry.menuWidth, geometry.menuRowHeight);
    plan.highlightFromDown = functionMenuPressed;
  }
  for (int row = 1; row <= FUNCTION_MENU_ROWS; ++row) {
    const MenuRgb color = row == functionMenuHover ? MENU_TEXT_RED : MENU_TEXT_WHITE;
    plan.texts.push_back(CentredText(TextAt(functionNames, row),
                                     RowRect(row, geometry.menuWidth, geometry.menuRowHeight), color,
                                     measure));
  }
  return plan;
}

MenuPaintPlan PlanSubMenuPaint(const SubMenuGeometry& geometry, const SubMenuGroup& group, int subMenuHover,
                               bool subMenuPressed, std::span<const std::string> functionNames,
                               std::span<const std::string> macroNames, const MenuTextMeasurer& measure) {
  MenuPaintPlan plan;
  if (subMenuHover >= 1 && subMenuHover <= group.rowCount) {
    plan.highlight = RowRect(subMenuHover, geometry.subMenuWidth, geometry.subMenuRowHeight);
    plan.highlightFromDown = subMenuPressed;
  }
  for (int row = 1; row <= group.rowCount; ++row) {
    const std::string& text =
        group.macros ? TextAt(macroNames, row - 1) : TextAt(functionNames, group.codeBase + row);
    const MenuRgb color = row == subMenuHover ? MENU_TEXT_RED : MENU_TEXT_WHITE;
    plan.texts.push_back(
        CentredText(text, RowRect(row, geometry.subMenuWidth, geometry.subMenuRowHeight), color, measure));
  }
  return plan;
}

int WarningHoverAt(std::span<const LayoutRegion> warningRegions, int x, int y) {
  if (WarningRegion(warningRegions, 0).contains(x, y)) return WARNING_FIRST_BUTTON;
  if (WarningRegion(warningRegions, 1).contains(x, y)) return WARNING_SECOND_BUTTON;
  return NO_REGION;
}

MenuPaintPlan PlanWarningPaint(std::span<const LayoutRegion> warningRegions, int warningHover,
                               const MenuTextMeasurer& measure) {
  MenuPaintPlan plan;
  if (warningHover == WARNING_FIRST_BUTTON || warningHover == WARNING_SECOND_BUTTON)
    plan.highlight = RectOf(WarningRegion(warningRegions, warningHover - 1));
  for (int i = 0; i < WARNING_REGION_COUNT; ++i) {
    const LayoutRegion& r = WarningRegion(warningRegions, i);
    plan.texts.push_back(CentredText(r.label, RectOf(r), MENU_TEXT_RED, measure));
  }
  return plan;
}

}  // namespace tamblo
