// Plain logic of the popup menus: the keep-code-1 rule, row hit tests, sub-menu groups and
// placement, the paint plans, the owner-drawn items' sizes and gradient, the menu trees.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ui/menus/KeepCode1.h"
#include "ui/menus/MenuGeometry.h"
#include "ui/menus/MenuGradient.h"
#include "ui/menus/MenuItems.h"
#include "ui/menus/MenuPaint.h"
#include "ui/menus/MenuResources.h"

namespace tamblo {

// Readable failures.
void PrintTo(const MenuTextOp& t, std::ostream* os) {
  *os << '"' << t.text << "\" at " << t.x << "," << t.y << " rgb " << int(t.color.r) << "," << int(t.color.g)
      << "," << int(t.color.b);
}
void PrintTo(const MenuRect& r, std::ostream* os) {
  *os << r.x << "," << r.y << " " << r.width << "x" << r.height;
}
void PrintTo(const MenuRgb& c, std::ostream* os) {
  *os << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

namespace {

using Buttons = std::array<int32_t, BUTTON_COUNT>;

struct KeepCodeCase {
  const char* what;
  Buttons before;
  int slot;
  int32_t code;
  Buttons after;
};

TEST(KeepCode1, AssignsTheCodeAndKeepsSomeButtonOnCode1) {
  const KeepCodeCase cases[] = {
      {"another button keeps code 1", {1, 2, 3, 5, 4, 6}, 20, 3, {1, 2, 3, 3, 4, 6}},
      {"the only code-1 button gives it to the next", {2, 1, 3, 5, 4, 6}, 18, 2, {2, 2, 1, 5, 4, 6}},
      {"button 6 cannot give code 1 away", {2, 2, 3, 5, 4, 1}, 22, 2, {2, 2, 3, 5, 4, 1}},
      {"a macro on button 6 is undone the same way", {2, 2, 3, 5, 4, 1}, 22, 41, {2, 2, 3, 5, 4, 1}},
      {"button 5 hands code 1 to button 6", {2, 2, 3, 5, 1, 6}, 21, 23, {2, 2, 3, 5, 23, 1}},
      {"no button had code 1 before", {2, 2, 3, 5, 4, 6}, 17, 31, {31, 1, 3, 5, 4, 6}},
      {"choosing code 1 itself", {2, 2, 3, 5, 4, 6}, 19, 1, {2, 2, 1, 5, 4, 6}},
  };
  for (const auto& c : cases) {
    Buttons keys = c.before;
    EXPECT_TRUE(AssignFunction(keys, c.slot, c.code)) << c.what;
    EXPECT_EQ(keys, c.after) << c.what;
  }
}

TEST(KeepCode1, SlotOutsideTheSixButtonsChangesNothing) {
  for (int slot : {0, 16, 23, 255}) {
    Buttons keys{2, 2, 3, 5, 4, 6};
    EXPECT_FALSE(AssignFunction(keys, slot, 3));
    EXPECT_EQ(keys, (Buttons{2, 2, 3, 5, 4, 6}));
  }
}

TEST(FunctionMenuGeometry, SizesComeFromTheMask) {
  const FunctionMenuGeometry g = FunctionMenuGeometryFromMask(150, 305);
  EXPECT_EQ(g, (FunctionMenuGeometry{150, 30, 301}));
  // The 300 x 300 window shows the part of the 150 x 301 shape inside it.
  EXPECT_EQ(VisiblePart(FUNCTION_MENU_WINDOW_WIDTH, FUNCTION_MENU_WINDOW_HEIGHT, g.menuWidth, g.menuHeight),
            (MenuRect{0, 0, 150, 300}));
  // No mask: no rows, and only the line below them.
  EXPECT_EQ(FunctionMenuGeometryFromMask(0, 0), (FunctionMenuGeometry{0, 0, 1}));
}

TEST(FunctionMenuGeometry, RowHitTest) {
  struct Case {
    int x, y, row;
  };
  const Case cases[] = {
      {0, 0, 1},    {149, 29, 1},        {0, 30, 2},         {150, 0, NO_REGION},  // right edge is outside
      {0, 299, 10}, {0, 300, 11},  // the line below the ten rows belongs to row 11
      {0, 359, 12}, {0, 360, NO_REGION}, {-1, 5, NO_REGION}, {5, -1, NO_REGION},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RowAt(c.x, c.y, 150, 30, FUNCTION_MENU_HIT_ROWS), c.row) << c.x << "," << c.y;
  EXPECT_EQ(RowAt(0, 0, 150, 0, FUNCTION_MENU_HIT_ROWS), NO_REGION) << "rows of height 0 hold no point";
}

TEST(FunctionMenuGeometry, OnlyRowsOneToSixAssignDirectly) {
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(DirectChoiceCode(row), row);
  for (int row : {0, 7, 8, 9, 10, 11, 12, 255}) EXPECT_EQ(DirectChoiceCode(row), std::nullopt) << row;
}

TEST(SubMenuGeometry, GroupsHeightsAndPlacement) {
  const SubMenuGeometry sub = SubMenuGeometryFromMask(200, 360);
  EXPECT_EQ(sub, (SubMenuGeometry{200, 30}));
  const FunctionMenuGeometry menu{150, 30, 301};
  struct Case {
    int row, macroCount;
    SubMenuGroup group;
    int height;
    MenuPoint offset;
  };
  const Case cases[] = {
      {7, 3, {8, 10, false}, 241, {150, -30}},  {8, 3, {6, 20, false}, 181, {150, 60}},
      {9, 3, {3, 40, true}, 91, {150, 180}},     // six rows below the menu's top
      {9, 0, {0, 40, true}, 0, {150, 270}},      // no macros: nothing shown, nothing to click
      {9, 40, {12, 40, true}, 361, {150, -90}},  // a count past the table is taken as 12
      {10, 3, {10, 30, false}, 301, {150, 0}},
  };
  for (const auto& c : cases) {
    const auto group = SubMenuGroupFor(c.row, c.macroCount);
    ASSERT_TRUE(group) << c.row;
    EXPECT_EQ(*group, c.group) << c.row;
    EXPECT_EQ(SubMenuRowCount(c.row, c.macroCount, 99), c.group.rowCount) << c.row;
    EXPECT_EQ(SubMenuHeight(group->rowCount, sub.subMenuRowHeight), c.height) << c.row;
    EXPECT_EQ(SubMenuOffset(c.row, menu, c.macroCount), c.offset) << c.row;
  }
  for (int row : {1, 6, 11, 255}) {
    EXPECT_EQ(SubMenuGroupFor(row, 3), std::nullopt) << row;
    EXPECT_EQ(SubMenuOffset(row, menu, 3), std::nullopt) << row;
    EXPECT_EQ(SubMenuRowCount(row, 3, 6), 6) << "other rows keep the count";
  }
}

TEST(SubMenuGeometry, ChoiceCodes) {
  struct Case {
    int functionMenuHover, subMenuHover, rowCount;
    int32_t last;
    std::optional<SubMenuChoice> choice;
  };
  const Case cases[] = {
      {8, 3, 6, 0, SubMenuChoice{23, true}},
      {9, 1, 3, 0, SubMenuChoice{41, true}},  // macro 0
      {7, 8, 8, 0, SubMenuChoice{18, true}},
      {10, 10, 10, 0, SubMenuChoice{40, true}},
      {8, NO_REGION, 6, 23, std::nullopt},              // the line below the last row
      {8, 7, 6, 23, std::nullopt},                      // past the group's rows
      {9, 1, 0, 23, std::nullopt},                      // an empty macro group
      {NO_REGION, 2, 6, 23, SubMenuChoice{23, false}},  // not opened by a group row: the last choice
      {NO_REGION, 2, 6, 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SubMenuChoiceCode(c.functionMenuHover, c.subMenuHover, c.rowCount, c.last), c.choice)
        << c.functionMenuHover << "/" << c.subMenuHover;
}

// A 1280 x 1024 screen whose panel takes the bottom 40 pixels; popups of 180 x 300.
TEST(PopupPlacement, StaysInsideTheScreenLessItsPanel) {
  const MenuRect area{0, 0, 1280, 984};
  struct Case {
    MenuPoint wanted;
    std::optional<int> flipLeftX;
    MenuPoint placed;
  };
  const Case cases[] = {
      {{500, 400}, std::nullopt, {500, 400}},  // fits: unchanged
      {{500, 900}, std::nullopt, {500, 684}},  // below the slot it would run behind the panel
      {{1200, 100}, std::nullopt, {1100, 100}},
      {{1200, 100}, 1000, {1000, 100}},  // a sub-menu opens on the menu's left instead
      {{-30, -10}, std::nullopt, {0, 0}},
      {{1200, 900}, -50, {0, 684}},  // never past the left edge
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeepInside(c.wanted, 180, 300, area, c.flipLeftX), c.placed) << c.wanted.x << "," << c.wanted.y;
  }
}

// Every character 8 pixels wide, every text 13 high.
MenuTextSize FixedMeasure(std::string_view text) {
  int chars = 0;
  for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
  return {8 * chars, 13};
}

std::vector<std::string> Names(int count) {
  std::vector<std::string> names(static_cast<size_t>(count));
  for (int i = 1; i < count; ++i) names[static_cast<size_t>(i)] = "f" + std::to_string(i);
  return names;
}

TEST(MenuPaintPlan, FunctionMenuHighlightsAndCentresRows) {
  const FunctionMenuGeometry g{150, 30, 301};
  const auto names = Names(55);
  const MenuPaintPlan over = PlanFunctionMenuPaint(g, 3, false, names, FixedMeasure);
  ASSERT_EQ(over.texts.size(), 10u);
  EXPECT_EQ(over.highlight, (MenuRect{0, 60, 150, 30}));
  EXPECT_FALSE(over.highlightFromDown);
  // "f3": 16 wide, 13 high: x = (150 - 16) / 2, y = 60 + (30 - 13) / 2.
  EXPECT_EQ(over.texts[2], (MenuTextOp{"f3", 67, 68, MENU_TEXT_RED}));
  EXPECT_EQ(over.texts[9], (MenuTextOp{"f10", 63, 278, MENU_TEXT_WHITE}));
  for (int i = 0; i < 10; ++i) {
    if (i == 2) continue;
    EXPECT_EQ(over.texts[static_cast<size_t>(i)].color, MENU_TEXT_WHITE);
  }

  EXPECT_TRUE(PlanFunctionMenuPaint(g, 3, true, names, FixedMeasure).highlightFromDown);

  // The line below the rows is row 11: highlighted from the over image, no text turns red.
  const MenuPaintPlan line = PlanFunctionMenuPaint(g, 11, false, names, FixedMeasure);
  EXPECT_EQ(line.highlight, (MenuRect{0, 300, 150, 30}));
  for (const auto& t : line.texts) EXPECT_EQ(t.color, MENU_TEXT_WHITE);

  EXPECT_EQ(PlanFunctionMenuPaint(g, NO_REGION, false, names, FixedMeasure).highlight, std::nullopt);
  // A layout with fewer names than rows draws empty texts rather than reading past the table.
  EXPECT_EQ(PlanFunctionMenuPaint(g, 1, false, Names(3), FixedMeasure).texts[5].text, "");
}

TEST(MenuPaintPlan, SubMenuShowsItsGroup) {
  const SubMenuGeometry g{200, 30};
  const auto names = Names(55);
  const MenuPaintPlan media = PlanSubMenuPaint(g, *SubMenuGroupFor(8, 0), 2, true, names, {}, FixedMeasure);
  ASSERT_EQ(media.texts.size(), 6u);
  EXPECT_EQ(media.texts[0].text, "f21");
  EXPECT_EQ(media.texts[1], (MenuTextOp{"f22", 88, 38, MENU_TEXT_RED}));
  EXPECT_EQ(media.highlight, (MenuRect{0, 30, 200, 30}));
  EXPECT_TRUE(media.highlightFromDown);

  const std::vector<std::string> macros{"宏一", "b"};
  const MenuPaintPlan macroPlan =
      PlanSubMenuPaint(g, *SubMenuGroupFor(9, 2), 255, false, names, macros, FixedMeasure);
  ASSERT_EQ(macroPlan.texts.size(), 2u);
  EXPECT_EQ(macroPlan.texts[0], (MenuTextOp{"宏一", 92, 8, MENU_TEXT_WHITE}));
  EXPECT_EQ(macroPlan.highlight, std::nullopt);
}

TEST(WarningDialogLogic, HoverAndPaint) {
  std::array<LayoutRegion, 3> regions{LayoutRegion{20, 100, 80, 30, "继续"},
                                      LayoutRegion{90, 100, 80, 30, "取消"},
                                      LayoutRegion{10, 10, 200, 60, "message"}};
  struct Case {
    int x, y, hover;
  };
  const Case cases[] = {
      {20, 100, 1},  {95, 110, 1},  // entry 0 wins where the buttons overlap
      {100, 110, 2}, {169, 129, 2}, {170, 110, NO_REGION}, {90, 130, NO_REGION}, {50, 30, NO_REGION},
  };
  for (const auto& c : cases) EXPECT_EQ(WarningHoverAt(regions, c.x, c.y), c.hover) << c.x << "," << c.y;

  const MenuPaintPlan plan = PlanWarningPaint(regions, 2, FixedMeasure);
  EXPECT_EQ(plan.highlight, (MenuRect{90, 100, 80, 30}));
  ASSERT_EQ(plan.texts.size(), 3u);
  EXPECT_EQ(plan.texts[0], (MenuTextOp{"继续", 52, 108, MENU_TEXT_RED}));
  EXPECT_EQ(plan.texts[2], (MenuTextOp{"message", 82, 33, MENU_TEXT_RED}));
  EXPECT_EQ(PlanWarningPaint(regions, NO_REGION, FixedMeasure).highlight, std::nullopt);
  EXPECT_EQ(PlanWarningPaint(regions, 0, FixedMeasure).highlight, std::nullopt) << "0 at program start";
  EXPECT_EQ(PlanWarningPaint({}, 1, FixedMeasure).texts.size(), 3u) << "a short table draws empty texts";
}

TEST(OwnerDrawnMenu, SelectedItemGradientOver18Rows) {
  // A selected item 20 pixels high, shrunk by one pixel on each side.
  const std::vector<MenuRgb> rows = GradientRows(1, 19, SELECTED_ITEM_TOP, SELECTED_ITEM_BOTTOM);
  ASSERT_EQ(rows.size(), 18u);
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i], (MenuRgb{0, static_cast<uint8_t>(14 * i), 255})) << i;
  EXPECT_EQ(rows.back().g, 238);
  EXPECT_TRUE(GradientRows(5, 5, SELECTED_ITEM_TOP, SELECTED_ITEM_BOTTOM).empty());
  EXPECT_TRUE(GradientRows(6, 5, SELECTED_ITEM_TOP, SELECTED_ITEM_BOTTOM).empty());
  // Falling components step down, truncated toward zero.
  EXPECT_EQ(GradientRows(0, 3, {255, 0, 0}, {0, 0, 0})[2], (MenuRgb{85, 0, 0}));
}

TEST(OwnerDrawnMenu, ItemSizes) {
  EXPECT_EQ(MeasureMenuItem({u"显示界面   ", CMD_TRAY_SHOW}), (MenuItemSize{56, 20}));
  EXPECT_EQ(MeasureMenuItem({u"退出驱动", CMD_TRAY_EXIT}), (MenuItemSize{32, 20}));
  EXPECT_EQ(MeasureMenuItem({u"左键   ", SUB_MENU_COMMAND}), (MenuItemSize{40, 20}));
  EXPECT_EQ(MeasureMenuItem({u"", SEPARATOR_COMMAND}).height, 1);
}

TEST(OwnerDrawnMenu, EntriesTableHasThirtyFixedPlaces) {
  MenuItemEntries entries;
  const MenuItemEntry* first = entries.Add(u"a", 1);
  for (int i = 1; i < MAX_MENU_ITEMS; ++i) ASSERT_NE(entries.Add(u"x", i + 1), nullptr) << i;
  EXPECT_EQ(entries.Add(u"one too many", 99), nullptr);
  EXPECT_EQ(entries.used().size(), static_cast<size_t>(MAX_MENU_ITEMS));
  EXPECT_EQ(first, &entries.used()[0]) << "entries never move";
  EXPECT_EQ(*first, (MenuItemEntry{u"a", 1}));
}

void Flatten(const std::vector<MenuResourceItem>& items, std::vector<MenuItemEntry>& out) {
  for (const auto& item : items) {
    out.push_back({item.text, item.commandId});
    Flatten(item.items, out);
  }
}

TEST(MenuResources, TreesInConversionOrder) {
  const auto key = [](std::vector<MenuItemEntry>& v, std::u16string name, int32_t press) {
    v.push_back({name, SUB_MENU_COMMAND});
    v.push_back({u"按下  ", press});
    v.push_back({u"释放", press + 1});
  };
  std::vector<MenuItemEntry> step{{u"MENU_CN", SUB_MENU_COMMAND}, {u"选项前添加    ", SUB_MENU_COMMAND}};
  key(step, u"左键   ", 32802);
  key(step, u"右键", 32804);
  key(step, u"中键", 32806);
  step.push_back({u"选项后添加 ", SUB_MENU_COMMAND});
  key(step, u"左键   ", 32809);
  key(step, u"右键", 32811);
  key(step, u"中键", 32813);
  step.push_back({u"修改延迟", 32780});
  step.push_back({u"删除此项", 32781});

  std::vector<MenuItemEntry> flat;
  Flatten(MenuResource(STEP_CONTEXT_MENU_RESOURCE), flat);
  EXPECT_EQ(flat.size(), 23u);
  EXPECT_EQ(flat, step);

  flat.clear();
  Flatten(MenuResource(TRAY_MENU_RESOURCE), flat);
  EXPECT_EQ(flat, (std::vector<MenuItemEntry>{
                      {u"Menu_Tray", SUB_MENU_COMMAND}, {u"显示界面   ", 32801}, {u"退出驱动", 32800}}));
  EXPECT_TRUE(MenuResource(1).empty());
}

}  // namespace
}  // namespace tamblo
