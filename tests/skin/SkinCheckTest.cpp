// Checks the default skin as the build lays it out beside the program: every file there and
// decodable, every region with a role visible and inside the window's shape, clickable regions
// apart, pictures at their page's size, and the texts the menus need.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/RecordingUi.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImage.h"
#include "skin/SkinLayoutLoader.h"
#include "skin/WindowShape.h"

namespace tamblo {
namespace {

const std::string SKIN_DIR = std::string(TAMBLO_BIN_DIR) + std::string(SKIN_FOLDER);

QRect Rect(const LayoutRegion& r) {
  return QRect(r.x, r.y, r.width, r.height);
}
QRect Rect(const ChildControlRect& r) {
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class SkinCheckTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::RecordingUi ui;
    loaded = LoadSkinLayout(SKIN_DIR, layout, ui) && ui.messages().empty();
    main = ShapeMainWindow(SKIN_DIR, layout.childControlRects);
    warning = RegionFromMask(SKIN_DIR, WARNING_MASK);
  }
  void SetUp() override {
    ASSERT_TRUE(loaded) << "the build lays the skin out in " << SKIN_DIR;
    ASSERT_TRUE(main.loaded);
  }

  static void ExpectInside(const QRect& rect, const QRegion& shape, const std::string& what) {
    EXPECT_FALSE(rect.isEmpty()) << what << " has no area";
    EXPECT_TRUE((QRegion(rect) - shape).isEmpty()) << what << " reaches outside the window's shape";
  }

  // Regions hit-tested together must not overlap: the lower index would take the other's clicks.
  static void ExpectApart(const std::vector<std::pair<std::string, QRect>>& regions) {
    for (size_t i = 0; i < regions.size(); ++i)
      for (size_t j = i + 1; j < regions.size(); ++j)
        EXPECT_FALSE(regions[i].second.intersects(regions[j].second))
            << regions[i].first << " overlaps " << regions[j].first;
  }

  static inline SkinLayout layout;
  static inline bool loaded = false;
  static inline MainWindowShape main;
  static inline WindowShape warning;
};

TEST_F(SkinCheckTest, EveryFileIsThereAndDecodes) {
  for (std::string_view name :
       {MAIN_NORMAL,       MAIN_OVER,         MAIN_DOWN,       ADVANCED_NORMAL,   ADVANCED_OVER,
        ADVANCED_DOWN,     COLOR_NORMAL_PINK, COLOR_OVER_RED,  COLOR_DOWN_PURPLE, COLOR_OVER_BLUE,
        COLOR_NORMAL_GRAY, DPI_SLIDER,        MAIN_MASK,       MENU_NORMAL,       MENU_OVER,
        MENU_DOWN,         MENU_MASK,         SUB_MENU_NORMAL, SUB_MENU_OVER,     SUB_MENU_DOWN,
        SUB_MENU_MASK,     WARNING_NORMAL,    WARNING_OVER,    WARNING_MASK}) {
    EXPECT_FALSE(LoadSkinImage(SKIN_DIR, name).isNull()) << name;
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(SKIN_DIR + std::string(DEFAULT_MACRO_FILE)));
}

TEST_F(SkinCheckTest, TheWindowIsShapedNotRectangular) {
  EXPECT_GE(main.width, 640);
  EXPECT_GE(main.height, 480);
  const QRect full(0, 0, main.width, main.height);
  EXPECT_NE(main.windowRegion, QRegion(full));
  for (QPoint corner : {full.topLeft(), full.topRight(), full.bottomLeft(), full.bottomRight()})
    EXPECT_FALSE(main.windowRegion.contains(corner)) << corner.x() << "," << corner.y();
  EXPECT_TRUE(main.windowRegion.contains(full.center()));
  ASSERT_TRUE(warning.loaded);
  EXPECT_TRUE(warning.region.contains(QPoint(warning.width / 2, warning.height / 2)));
  EXPECT_FALSE(warning.region.contains(QPoint(0, 0)));
}

TEST_F(SkinCheckTest, RegionsWithARoleLieInsideTheShape) {
  // Main: frame 0-16, slots 17-22, headings 23-25, DPI and wheel controls, marks 65-74.
  for (int i : Join({Range(0, 25), Range(27, 30), {32, 33}, Range(41, 74)}))
    ExpectInside(Rect(layout.mainRegions[i]), main.windowRegion, "main region " + std::to_string(i));
  for (int i : Range(0, 11))
    ExpectInside(Rect(layout.colorRegions[i]), main.windowRegion, "colour region " + std::to_string(i));
  for (int i : Join({Range(0, 10), Range(12, 19)}))
    ExpectInside(Rect(layout.advancedRegions[i]), main.windowRegion, "advanced region " + std::to_string(i));
  for (int j = 0; j < CHILD_CONTROL_COUNT; ++j) {
    ExpectInside(Rect(layout.childControlRects[j]), main.windowRegion, "child control " + std::to_string(j));
  }
  for (int i : Range(0, 2))
    ExpectInside(Rect(layout.warningRegions[i]), warning.region, "warning region " + std::to_string(i));
}

TEST_F(SkinCheckTest, ClickableRegionsOfEachPageStayApart) {
  auto main = [&](std::vector<int> indexes) {
    std::vector<std::pair<std::string, QRect>> out;
    for (int i : indexes) out.emplace_back("main " + std::to_string(i), Rect(layout.mainRegions[i]));
    return out;
  };
  // Slots, tabs and configurations; then everything the main page hit-tests that has an action.
  ExpectApart(main(Join({Range(17, 22), Range(9, 11), Range(4, 8)})));
  ExpectApart(main(Join({Range(0, 22), Range(27, 30), {32, 33}, Range(41, 64)})));
  auto withFrame = [&](const auto& table, std::vector<int> indexes, const std::string& name) {
    auto out = main(Range(0, 16));
    for (int i : indexes) out.emplace_back(name + " " + std::to_string(i), Rect(table[i]));
    return out;
  };
  ExpectApart(withFrame(layout.colorRegions, Range(0, 4), "colour"));
  ExpectApart(withFrame(layout.advancedRegions, Range(0, 10), "advanced"));
  std::vector<std::pair<std::string, QRect>> controls;
  for (int j = 0; j < CHILD_CONTROL_COUNT; ++j)
    controls.emplace_back("child control " + std::to_string(j), Rect(layout.childControlRects[j]));
  for (int i : Range(0, 19))
    controls.emplace_back("advanced " + std::to_string(i), Rect(layout.advancedRegions[i]));
  ExpectApart(controls);
  ExpectApart({{"continue", Rect(layout.warningRegions[0])},
               {"cancel", Rect(layout.warningRegions[1])},
               {"message", Rect(layout.warningRegions[2])}});
}

TEST_F(SkinCheckTest, PicturesHaveTheirWindowsSize) {
  const QSize page(main.width, main.height);
  for (std::string_view name :
       {MAIN_NORMAL, MAIN_OVER, MAIN_DOWN, ADVANCED_NORMAL, ADVANCED_OVER, ADVANCED_DOWN, COLOR_NORMAL_PINK,
        COLOR_OVER_RED, COLOR_DOWN_PURPLE, COLOR_OVER_BLUE, COLOR_NORMAL_GRAY})
    EXPECT_EQ(LoadSkinImage(SKIN_DIR, name).size(), page) << name;
  for (std::string_view name : {WARNING_NORMAL, WARNING_OVER})
    EXPECT_EQ(LoadSkinImage(SKIN_DIR, name).size(), QSize(warning.width, warning.height)) << name;

  const QSize menu = LoadSkinImage(SKIN_DIR, MENU_MASK).size();
  const QSize subMenu = LoadSkinImage(SKIN_DIR, SUB_MENU_MASK).size();
  EXPECT_GE(menu.height() / MENU_ROWS, 20) << "rows too low for the labels";
  EXPECT_GE(subMenu.height() / SUB_MENU_ROWS, 20);
  for (std::string_view name : {MENU_NORMAL, MENU_OVER, MENU_DOWN})
    EXPECT_EQ(LoadSkinImage(SKIN_DIR, name).size(), menu) << name;
  for (std::string_view name : {SUB_MENU_NORMAL, SUB_MENU_OVER, SUB_MENU_DOWN})
    EXPECT_EQ(LoadSkinImage(SKIN_DIR, name).size(), subMenu) << name;
  // The menus open in 300 x 300 and 300 x 400 windows.
  EXPECT_LE(menu.width(), 300);
  EXPECT_LE(MENU_ROWS * (menu.height() / MENU_ROWS) + 1, 300);
  EXPECT_LE(subMenu.width(), 300);
  EXPECT_LE(SUB_MENU_ROWS * (subMenu.height() / SUB_MENU_ROWS) + 1, 400);

  // One knob serves every stop: all stops share a size, the knob covers it.
  const QSize knob = LoadSkinImage(SKIN_DIR, DPI_SLIDER).size();
  for (int i : Range(45, 64)) {
    EXPECT_EQ(Rect(layout.mainRegions[i]).size(), Rect(layout.mainRegions[45]).size()) << "stop " << i;
  }
  EXPECT_GE(knob.width(), layout.mainRegions[45].width);
  EXPECT_GE(knob.height(), layout.mainRegions[45].height);
}

TEST_F(SkinCheckTest, EachSliderReadsFromLowToHighDpi) {
  // Steps by DPI: 1 is 1200, 2 is 1600, 3 is 2000, 4 is 2400, 0 is 3200.
  const std::vector<int> lowToHigh = {1, 2, 3, 4, 0};
  for (int level = 0; level < 4; ++level) {
    std::vector<int> steps = {0, 1, 2, 3, 4};
    std::sort(steps.begin(), steps.end(), [&](int a, int b) {
      return layout.mainRegions[45 + 5 * level + a].x < layout.mainRegions[45 + 5 * level + b].x;
    });
    EXPECT_EQ(steps, lowToHigh) << "level " << level;
  }
}

TEST_F(SkinCheckTest, ThePreviewShowsEachLedColour) {
  const QRect preview = Rect(layout.colorRegions[11]);
  struct Look {
    std::string_view file;
    int hue;  // -1: unlit
  };
  for (const Look& look :
       {Look{COLOR_OVER_BLUE, 220}, Look{COLOR_NORMAL_PINK, 330}, Look{COLOR_OVER_RED, 356},
        Look{COLOR_DOWN_PURPLE, 272}, Look{COLOR_NORMAL_GRAY, -1}}) {
    const QImage image = LoadSkinImage(SKIN_DIR, look.file);
    long r = 0, g = 0, b = 0, lit = 0;
    for (int y = preview.top(); y <= preview.bottom(); ++y) {
      for (int x = preview.left(); x <= preview.right(); ++x) {
        const QColor c = QColor::fromRgb(image.pixel(x, y));
        if (c.value() > 110 && c.saturation() > 100) {
          r += c.red(), g += c.green(), b += c.blue(), ++lit;
        }
      }
    }
    if (look.hue < 0) {
      EXPECT_LT(lit, 20) << look.file << " should show the light off";
      continue;
    }
    ASSERT_GT(lit, 200) << look.file << " should show the light on (" << lit << " lit pixels)";
    const int hue = QColor(int(r / lit), int(g / lit), int(b / lit)).hsvHue();
    const int distance = std::min(std::abs(hue - look.hue), 360 - std::abs(hue - look.hue));
    EXPECT_LT(distance, 25) << look.file << " hue " << hue;
  }
}

TEST_F(SkinCheckTest, TheMenusHaveTheirFunctionNames) {
  for (int code : Join({Range(1, 18), Range(21, 26), Range(31, 40)}))
    EXPECT_FALSE(layout.functionNames[code].empty()) << "function " << code;
  EXPECT_EQ(layout.functionNames[1], "左键");
  for (int i : Join({{0, 2, 3}, Range(4, 16)}))
    EXPECT_FALSE(layout.mainRegions[i].label.empty()) << "frame label " << i;
  for (int i : Range(0, 2)) EXPECT_FALSE(layout.warningRegions[i].label.empty()) << "warning label " << i;
}

}  // namespace
}  // namespace tamblo
