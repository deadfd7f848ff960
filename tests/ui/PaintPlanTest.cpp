#include "ui/mainwindow/PaintPlan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/LayoutFixture.h"
#include "ui/mainwindow/RegionIds.h"

namespace tamblo {
namespace {

constexpr int GLYPH_WIDTH = 7;
constexpr int TEXT_HEIGHT = 13;

// Fixed-width measurer: every character (code point) is 7 pixels wide, every text 13 high.
TextSize Measure(std::string_view text) {
  int codePoints = 0;
  for (unsigned char c : text) codePoints += (c & 0xC0) != 0x80;
  return {codePoints * GLYPH_WIDTH, TEXT_HEIGHT};
}

class PaintPlanTest : public ::testing::Test {
 protected:
  PaintPlanTest() {
    in.tables = layout.tables();
    in.settings.keyFunction = {1, 2, 3, 5, 4, 6};
    in.settings.dpiSet = in.settings.appliedDpiSet = {1, 2, 4, 0};
    in.settings.dpiStop = {46, 52, 59, 60};
    in.settings.dpiSetEnable = {1, 1, 1, 1};
    in.settings.dpiSpeed = 10;
    in.curConfig = 1;
    in.interaction.hoverMain = NO_REGION;
  }

  PaintPlan Plan() { return PlanPaint(in, Measure); }

  std::vector<TextOp> Texts(const PaintPlan& plan) {
    std::vector<TextOp> texts;
    for (const auto& op : plan.ops)
      if (auto* t = std::get_if<TextOp>(&op)) texts.push_back(*t);
    return texts;
  }
  // The copies whose target is the rectangle of `region`, in drawing order.
  std::vector<ImageSource> CopiesOnto(const PaintPlan& plan, const LayoutRegion& region) {
    std::vector<ImageSource> sources;
    for (const auto& op : plan.ops)
      if (auto* c = std::get_if<CopyOp>(&op); c && c->toX == region.x && c->toY == region.y)
        sources.push_back(c->source);
    return sources;
  }
  const TextOp* TextOf(const PaintPlan& plan, const std::string& text) {
    for (const auto& op : plan.ops)
      if (auto* t = std::get_if<TextOp>(&op); t && t->text == text) return t;
    return nullptr;
  }

  test::LayoutFixture layout;
  PaintInputs in;
};

TEST_F(PaintPlanTest, RunPromptTextAndMark) {
  struct Case {
    bool running;
    int button;
    bool blinkOn;
    std::string text;
    std::vector<ImageSource> mark;  // copies onto region 68 + button
  };
  const Case cases[] = {
      {true, 3, true, "驱动运行中...", {}},
      {true, 3, false, "驱动运行中...", {}},
      {false, 3, false, "配置完成，请点击鼠标第[ ]键运行驱动", {ImageSource::Down}},
      {false, 3, true, "配置完成，请点击鼠标第[3]键运行驱动", {ImageSource::Over}},
      {false, 6, true, "配置完成，请点击鼠标第[6]键运行驱动", {ImageSource::Over}},
  };
  for (const auto& c : cases) {
    for (int page : {PAGE_MAIN, PAGE_ADVANCED, PAGE_COLOR}) {
      SCOPED_TRACE(c.text + " page " + std::to_string(page));
      in.driverRunning = c.running;
      in.promptButton = c.button;
      in.promptBlinkOn = c.blinkOn;
      in.interaction.currentPage = page;
      PaintPlan plan = Plan();
      const TextOp* prompt = TextOf(plan, c.text);
      ASSERT_NE(prompt, nullptr);
      EXPECT_EQ(prompt->color, TEXT_YELLOW);
      const LayoutRegion& r = layout.mainRegions[REGION_RUN_PROMPT];
      EXPECT_EQ(prompt->x, r.x + (r.width - static_cast<int>(Measure(c.text).width)) / 2);
      if (page == PAGE_MAIN) {
        for (int b = 1; b <= 6; ++b) {
          auto copies = CopiesOnto(plan, layout.mainRegions[static_cast<size_t>(REGION_RUN_MARK_BASE + b)]);
          EXPECT_EQ(copies, b == c.button ? c.mark : std::vector<ImageSource>{}) << "mark " << b;
        }
      }
    }
  }
}

TEST_F(PaintPlanTest, FrameStateRules) {
  struct Case {
    const char* name;
    int page, hover, curConfig;
    bool pressed;
    int region;
    std::vector<ImageSource> expected;  // last copy decides what shows
  };
  const Case cases[] = {
      {"hovered current tab, button up",
       PAGE_MAIN,
       REGION_TAB_MAIN,
       1,
       false,
       REGION_TAB_MAIN,
       {ImageSource::Over, ImageSource::Over}},
      {"hovered current tab, button held",
       PAGE_MAIN,
       REGION_TAB_MAIN,
       1,
       true,
       REGION_TAB_MAIN,
       {ImageSource::Down, ImageSource::Down}},
      {"current tab, not hovered", PAGE_COLOR, NO_REGION, 1, false, REGION_TAB_COLOR, {ImageSource::Down}},
      {"other tab", PAGE_COLOR, NO_REGION, 1, false, REGION_TAB_MAIN, {}},
      {"hovered current configuration, up", PAGE_ADVANCED, 5, 2, false, 5, {ImageSource::Down}},
      {"hovered current configuration, held", PAGE_ADVANCED, 5, 2, true, 5, {ImageSource::Down}},
      {"hovered other configuration", PAGE_ADVANCED, 6, 2, false, 6, {ImageSource::Over}},
      {"configuration 5", PAGE_MAIN, NO_REGION, 5, false, REGION_LAST_CONFIG, {ImageSource::Down}},
      {"configuration 0 marks no region", PAGE_MAIN, NO_REGION, 0, false, REGION_APPLY, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    in.interaction.currentPage = c.page;
    in.interaction.hoverMain = c.hover;
    in.interaction.pressedVisual = c.pressed;
    in.curConfig = c.curConfig;
    EXPECT_EQ(CopiesOnto(Plan(), layout.mainRegions[static_cast<size_t>(c.region)]), c.expected);
  }
}

TEST_F(PaintPlanTest, SlotTextsShowFunctionAndMacroNames) {
  for (int slot = REGION_FIRST_SLOT; slot <= REGION_LAST_SLOT; ++slot)
    layout.mainRegions[static_cast<size_t>(slot)].width = 176;
  in.tables = layout.tables();
  in.macroNames[0] = "宏一";
  in.macroNames[11] = "last";
  in.settings.keyFunction = {41, 0, 52, 6, 53, -4};
  in.interaction.hoverMain = 20;  // button 4's slot
  PaintPlan plan = Plan();
  const char* expected[] = {"宏一", "", "last", "f6", "", ""};
  auto texts = Texts(plan);
  for (int b = 0; b < 6; ++b) {
    const LayoutRegion& r = layout.mainRegions[static_cast<size_t>(REGION_FIRST_SLOT + b)];
    auto it = std::find_if(texts.begin(), texts.end(), [&](const TextOp& t) {
      return t.x == r.x + 5 && t.y >= r.y && t.y < r.y + r.height;
    });
    ASSERT_NE(it, texts.end()) << "slot " << b;
    EXPECT_EQ(it->text, expected[b]);
    EXPECT_EQ(it->y, r.y + (r.height - TEXT_HEIGHT) / 2);
    EXPECT_EQ(it->color, b == 3 ? TEXT_RED : TEXT_WHITE);
  }
}

// A long macro name stops short of the slot's arrow (the last 22 pixels), in whole characters.
TEST_F(PaintPlanTest, LongSlotTextsAreElidedBeforeTheArrow) {
  for (int slot = REGION_FIRST_SLOT; slot <= REGION_LAST_SLOT; ++slot)
    layout.mainRegions[static_cast<size_t>(slot)].width = 120;  // 93 pixels for text: 13 glyphs
  in.tables = layout.tables();
  auto repeat = [](const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
  };
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {repeat("宏", 19), repeat("宏", 12) + "…"},
      {repeat("m", 14), repeat("m", 12) + "…"},
      {repeat("宏", 13), repeat("宏", 13)},  // fits exactly
      {"宏一", "宏一"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) in.macroNames[i] = cases[i].name;
  in.settings.keyFunction = {41, 42, 43, 44, 1, 2};
  const auto texts = Texts(Plan());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const LayoutRegion& r = layout.mainRegions[REGION_FIRST_SLOT + i];
    auto it = std::find_if(texts.begin(), texts.end(), [&](const TextOp& t) { return t.x == r.x + 5; });
    ASSERT_NE(it, texts.end()) << i;
    EXPECT_EQ(it->text, cases[i].shown) << i;
    EXPECT_LE(it->x + Measure(it->text).width, r.x + r.width - 22) << i;
  }
}

TEST(ElideToWidthTest, NothingFitsGivesAnEmptyText) {
  EXPECT_EQ(ElideToWidth("宏一", 6, Measure), "");
  EXPECT_EQ(ElideToWidth("宏一", 7, Measure), "…");
  EXPECT_EQ(ElideToWidth("", 0, Measure), "");
}

TEST_F(PaintPlanTest, TextCountsPerPage) {
  for (auto [page, count] : {std::pair{PAGE_MAIN, 37}, {PAGE_ADVANCED, 37}, {PAGE_COLOR, 28}}) {
    in.interaction.currentPage = page;
    EXPECT_EQ(Texts(Plan()).size(), static_cast<size_t>(count)) << "page " << page;
  }
  in.interaction.currentPage = PAGE_COLOR;
  auto texts = Texts(Plan());
  EXPECT_EQ(texts[16].text, "m16");
  EXPECT_EQ(texts[17].text, "c0");
  EXPECT_EQ(texts[27].text, "c10");
  const PaintPlan plan = Plan();
  EXPECT_EQ(TextOf(plan, "c11"), nullptr);
}

TEST_F(PaintPlanTest, ColourPageDpiDisplay) {
  in.interaction.currentPage = PAGE_COLOR;
  in.settings.dpiLevel = 2;
  for (auto [step, value] :
       {std::pair{0, 3200}, {1, 1200}, {2, 1600}, {3, 2000}, {4, 2400}, {5, 1200}, {255, 1200}}) {
    in.settings.appliedDpiSet[2] = static_cast<uint8_t>(step);
    in.settings.dpiSet[2] = 0;  // only the applied copy counts
    auto texts = Texts(Plan());
    EXPECT_EQ(texts[17 + COLOR_DPI_DISPLAY].text, std::to_string(value)) << "step " << step;
    EXPECT_EQ(texts[17 + COLOR_DPI_DISPLAY].color, TEXT_WHITE);
  }
}

TEST_F(PaintPlanTest, LedPreviewSources) {
  in.interaction.currentPage = PAGE_COLOR;
  in.interaction.hoverColor = NO_REGION;
  const LayoutRegion& preview = layout.colorRegions[COLOR_PREVIEW];
  struct Case {
    bool dark;
    int color;
    std::vector<ImageSource> expected;
  };
  const Case cases[] = {
      {true, 2, {ImageSource::PreviewGray}}, {false, 0, {ImageSource::PreviewBlue}}, {false, 1, {}},
      {false, 2, {ImageSource::Over}},       {false, 3, {ImageSource::Down}},        {false, 9, {}},
  };
  for (const auto& c : cases) {
    in.previewDark = c.dark;
    in.previewColor = c.color;
    EXPECT_EQ(CopiesOnto(Plan(), preview), c.expected) << "dark " << c.dark << " colour " << c.color;
  }
}

TEST_F(PaintPlanTest, MainPageSettingsMarks) {
  in.settings.dpiLevel = 2;
  in.settings.dpiSetEnable = {1, 0, 1, 0};
  in.settings.wheelStatus = 1;
  in.settings.dpiStop = {45, 53, 59, 64};
  PaintPlan plan = Plan();
  EXPECT_EQ(CopiesOnto(plan, layout.mainRegions[67]), std::vector{ImageSource::Down});  // 65 + dpiLevel
  EXPECT_TRUE(CopiesOnto(plan, layout.mainRegions[65]).empty());
  EXPECT_EQ(CopiesOnto(plan, layout.mainRegions[27]), std::vector{ImageSource::Down});
  EXPECT_TRUE(CopiesOnto(plan, layout.mainRegions[28]).empty());
  EXPECT_EQ(CopiesOnto(plan, layout.mainRegions[33]), std::vector{ImageSource::Down});
  EXPECT_TRUE(CopiesOnto(plan, layout.mainRegions[32]).empty());
  for (int stop : {45, 53, 59, 64}) {
    const LayoutRegion& r = layout.mainRegions[static_cast<size_t>(stop)];
    auto it = std::find(plan.ops.begin(), plan.ops.end(),
                        PaintOp{CopyOp{ImageSource::Slider, {0, 0, r.width, r.height}, r.x, r.y}});
    EXPECT_NE(it, plan.ops.end()) << "knob at " << stop;
  }
}

TEST_F(PaintPlanTest, AdvancedPageRecorderAndMarks) {
  in.interaction.currentPage = PAGE_ADVANCED;
  in.interaction.hoverAdvanced = ADV_NEW_MACRO;
  in.recording = true;
  in.pressRows = 3;
  in.releaseRows = 2;
  in.settings.dpiSpeed = 9;
  in.settings.macroMode2 = 5;
  in.currentMacroRepeatMode = 1;
  PaintPlan plan = Plan();
  auto texts = Texts(plan);
  EXPECT_EQ(texts[17 + ADV_RECORD].text, "停止");
  EXPECT_EQ(texts[17 + ADV_PRESS_COUNTER].text, "↓3");
  EXPECT_EQ(texts[17 + ADV_RELEASE_COUNTER].text, "↑2");
  EXPECT_EQ(texts[17 + ADV_NEW_MACRO].color, TEXT_RED);
  EXPECT_EQ(texts[17 + ADV_DELETE_MACRO].color, TEXT_WHITE);
  for (int region : {ADV_RECORD, 9, ADV_TRIGGER_MODE, ADV_REPEAT_MODE})
    EXPECT_EQ(CopiesOnto(plan, layout.advancedRegions[static_cast<size_t>(region)]),
              std::vector{ImageSource::Down})
        << region;
  EXPECT_EQ(CopiesOnto(plan, layout.advancedRegions[ADV_NEW_MACRO]), std::vector{ImageSource::Over});

  in.recording = false;
  EXPECT_EQ(Texts(Plan())[17 + ADV_RECORD].text, "录制");
}

TEST_F(PaintPlanTest, CentringTruncatesTowardZero) {
  // A 3-character label (21 px) in an 8-px region: (8 - 21) / 2 = -6, not -7.
  layout.mainRegions[REGION_SAVE].label = "abc";
  in.tables = layout.tables();
  const PaintPlan plan = Plan();
  const TextOp* t = TextOf(plan, "abc");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, layout.mainRegions[REGION_SAVE].x - 6);
  EXPECT_EQ(t->y, layout.mainRegions[REGION_SAVE].y + 3);  // (20 - 13) / 2
}

TEST_F(PaintPlanTest, OutOfRangeValuesNeverReachPastTheTables) {
  in.settings.dpiLevel = 9;
  in.settings.dpiStop = {0, 44, 65, -1};
  in.settings.ledStatus = 200;
  in.settings.dpiSpeed = 3;
  in.promptButton = 40;
  in.driverRunning = false;
  in.curConfig = 99;
  in.settings.keyFunction = {1000, -1000, 54, 55, 40, 41};
  for (int page : {PAGE_MAIN, PAGE_ADVANCED, PAGE_COLOR}) {
    in.interaction.currentPage = page;
    in.interaction.hoverMain = in.interaction.hoverColor = in.interaction.hoverAdvanced = NO_REGION;
    PaintPlan plan = Plan();
    for (const auto& op : plan.ops) {
      if (auto* c = std::get_if<CopyOp>(&op)) {
        EXPECT_NE(c->source, ImageSource::Slider);
      }
    }
    if (page == PAGE_ADVANCED) {
      EXPECT_TRUE(CopiesOnto(plan, layout.advancedRegions[3]).empty()) << "speed 3 marks no macro region";
    }
    if (page == PAGE_COLOR) {
      EXPECT_EQ(Texts(plan)[17 + COLOR_DPI_DISPLAY].text, "1200");
    }
  }
  // Short tables (a broken skin) give empty regions, never a read past the end.
  std::vector<LayoutRegion> none;
  in.tables = {none, none, none, {}};
  in.interaction.hoverMain = 20;
  for (int page : {PAGE_MAIN, PAGE_ADVANCED, PAGE_COLOR}) {
    in.interaction.currentPage = page;
    EXPECT_FALSE(Plan().ops.empty());
  }
}

}  // namespace
}  // namespace tamblo
