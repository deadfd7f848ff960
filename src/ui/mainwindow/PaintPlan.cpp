#include "ui/mainwindow/PaintPlan.h"

#include "ui/mainwindow/RegionIds.h"

namespace tamblo {
namespace {

constexpr int FIRST_MACRO_FUNCTION = 41;
constexpr int PREVIEW_COLOR_BLUE = 0;
constexpr int PREVIEW_COLOR_NORMAL = 1;
constexpr int PREVIEW_COLOR_OVER = 2;
constexpr int PREVIEW_COLOR_DOWN = 3;
constexpr int SLOT_TEXT_INDENT = 5;
// The slot picture's drop-down arrow at the slot's right end, and a gap before it: no text there.
constexpr int SLOT_ARROW_SPACE = 22;
constexpr std::string_view ELLIPSIS = "…";

bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

CopyRect RectOf(const LayoutRegion& r) {
  return {r.x, r.y, r.width, r.height};
}

class Planner {
 public:
  Planner(const PaintInputs& in, const TextMeasurer& measure, PaintPlan& plan)
      : in_(in), measure_(measure), ops_(plan.ops) {}

  void DrawPageStates() {
    const auto& s = in_.settings;
    const auto& ui = in_.interaction;
    switch (ui.currentPage) {
      case PAGE_MAIN: {
        CopyHovered(in_.tables.mainRegions, ui.hoverMain);
        if (s.dpiLevel >= 0 && s.dpiLevel < DPI_LEVEL_COUNT)
          Pressed(main(), REGION_FIRST_LEVEL_MARK + s.dpiLevel);
        for (int i = 0; i < DPI_LEVEL_COUNT; ++i) {
          int stop = s.dpiStop[i];
          if (stop >= REGION_FIRST_DPI_STOP && stop <= REGION_LAST_DPI_STOP) {
            const LayoutRegion& r = RegionAt(main(), stop);
            Copy(ImageSource::Slider, {0, 0, r.width, r.height}, r.x, r.y);
          }
          if (s.dpiSetEnable[i] == 1) Pressed(main(), REGION_FIRST_DPI_ENABLE + i);
        }
        Pressed(main(), s.wheelStatus != 0 ? REGION_WHEEL_1 : REGION_WHEEL_0);
        if (RunMarkShown(in_)) {
          const LayoutRegion& mark = RegionAt(main(), REGION_RUN_MARK_BASE + in_.promptButton);
          Copy(in_.promptBlinkOn ? ImageSource::Over : ImageSource::Down, RectOf(mark), mark.x, mark.y);
        }
        break;
      }
      case PAGE_ADVANCED: {
        CopyHovered(advanced(), ui.hoverAdvanced);
        if (in_.recording) Pressed(advanced(), ADV_RECORD);
        // Only the three pointer-speed regions stand for a speed; other values mark nothing.
        if (s.dpiSpeed >= ADV_FIRST_SPEED && s.dpiSpeed <= ADV_LAST_SPEED) Pressed(advanced(), s.dpiSpeed);
        if (s.macroMode2 != 0) Pressed(advanced(), ADV_TRIGGER_MODE);
        if (in_.currentMacroRepeatMode == 1) Pressed(advanced(), ADV_REPEAT_MODE);
        break;
      }
      case PAGE_COLOR: {
        CopyHovered(color(), ui.hoverColor);
        if (s.ledStatus <= COLOR_LAST_LED_MODE) Pressed(color(), s.ledStatus);
        DrawLedPreview();
        break;
      }
      default:
        break;
    }
  }

  void DrawFrameStates(int pageTab) {
    const auto& ui = in_.interaction;
    for (int i = 0; i < FRAME_REGION_COUNT; ++i) {
      // Only configurations 1..5 have a region; a number outside them marks none.
      bool isCurrentConfig =
          in_.curConfig >= 1 && in_.curConfig <= CONFIG_COUNT && i == in_.curConfig + REGION_FIRST_CONFIG - 1;
      if (isCurrentConfig) {
        Pressed(main(), i);
      } else if (i == ui.hoverMain) {
        CopyFrom(ui.pressedVisual ? ImageSource::Down : ImageSource::Over, main(), i);
      } else if (i == pageTab) {
        Pressed(main(), i);
      }
    }
  }

  void DrawRegionTexts(int textCount) {
    const auto& ui = in_.interaction;
    const std::string prompt = RunPromptText(in_.driverRunning, in_.promptButton, in_.promptBlinkOn);
    for (int d = 0; d < textCount; ++d) {
      const Rgb defaultColor = d == REGION_RUN_PROMPT ? TEXT_YELLOW : TEXT_WHITE;
      if (ui.currentPage == PAGE_MAIN && d >= REGION_FIRST_SLOT && d <= REGION_LAST_SLOT) {
        const LayoutRegion& r = RegionAt(main(), d);
        std::string text = SlotText(in_.settings.keyFunction[d - REGION_FIRST_SLOT], in_.tables.functionNames,
                                    in_.macroNames);
        text = ElideToWidth(std::move(text), r.width - SLOT_TEXT_INDENT - SLOT_ARROW_SPACE, measure_);
        TextSize size = measure_(text);
        Text(std::move(text), r.x + SLOT_TEXT_INDENT, r.y + (r.height - size.height) / 2,
             d == ui.hoverMain ? TEXT_RED : TEXT_WHITE);
      } else if (ui.currentPage == PAGE_MAIN || d < FRAME_REGION_COUNT) {
        const LayoutRegion& r = RegionAt(main(), d);
        Centred(d == REGION_RUN_PROMPT ? prompt : r.label, r, defaultColor);
      } else if (ui.currentPage == PAGE_COLOR) {
        int k = d - FRAME_REGION_COUNT;
        const LayoutRegion& r = RegionAt(color(), k);
        if (k == COLOR_DPI_DISPLAY) {
          Centred(std::to_string(CurrentDpiValue()), r, ui.hoverColor == k ? TEXT_RED : TEXT_WHITE);
        } else {
          Centred(r.label, r, TEXT_WHITE);
        }
      } else {
        int k = d - FRAME_REGION_COUNT;
        const LayoutRegion& r = RegionAt(advanced(), k);
        std::string text = r.label;
        if (k == ADV_RECORD) text = in_.recording ? "停止" : "录制";
        if (k == ADV_PRESS_COUNTER) text = "↓" + std::to_string(in_.pressRows);
        if (k == ADV_RELEASE_COUNTER) text = "↑" + std::to_string(in_.releaseRows);
        Centred(text, r, k == ui.hoverAdvanced ? TEXT_RED : TEXT_WHITE);
      }
    }
  }

 private:
  std::span<const LayoutRegion> main() const { return in_.tables.mainRegions; }
  std::span<const LayoutRegion> color() const { return in_.tables.colorRegions; }
  std::span<const LayoutRegion> advanced() const { return in_.tables.advancedRegions; }

  int CurrentDpiValue() const {
    int level = in_.settings.dpiLevel;
    int step = (level >= 0 && level < DPI_LEVEL_COUNT) ? in_.settings.appliedDpiSet[level] : -1;
    return DpiDisplayValue(step);
  }

  void DrawLedPreview() {
    const LayoutRegion& r = RegionAt(color(), COLOR_PREVIEW);
    if (in_.previewDark) {
      CopyFrom(ImageSource::PreviewGray, color(), COLOR_PREVIEW);
      return;
    }
    switch (in_.previewColor) {
      case PREVIEW_COLOR_BLUE:
        Copy(ImageSource::PreviewBlue, RectOf(r), r.x, r.y);
        break;
      case PREVIEW_COLOR_NORMAL:
        break;
      case PREVIEW_COLOR_OVER:
        Copy(ImageSource::Over, RectOf(r), r.x, r.y);
        break;
      case PREVIEW_COLOR_DOWN:
        Copy(ImageSource::Down, RectOf(r), r.x, r.y);
        break;
      default:
        break;
    }
  }

  void CopyHovered(std::span<const LayoutRegion> table, int hover) {
    if (hover == NO_REGION) return;
    CopyFrom(in_.interaction.pressedVisual ? ImageSource::Down : ImageSource::Over, table, hover);
  }
  void Pressed(std::span<const LayoutRegion> table, int index) { CopyFrom(ImageSource::Down, table, index); }
  void CopyFrom(ImageSource source, std::span<const LayoutRegion> table, int index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return;
    const LayoutRegion& r = table[static_cast<size_t>(index)];
    Copy(source, RectOf(r), r.x, r.y);
  }
  void Copy(ImageSource source, CopyRect from, int toX, int toY) {
    ops_.push_back(CopyOp{source, from, toX, toY});
  }

  void Centred(const std::string& text, const LayoutRegion& r, Rgb color) {
    TextSize size = measure_(text);
    Text(text, r.x + (r.width - size.width) / 2, r.y + (r.height - size.height) / 2, color);
  }
  void Text(std::string text, int x, int y, Rgb color) {
    ops_.push_back(TextOp{std::move(text), x, y, color});
  }

  const PaintInputs& in_;
  const TextMeasurer& measure_;
  std::vector<PaintOp>& ops_;
};

}  // namespace

PageImages ImagesForPage(int page) {
  switch (page) {
    case PAGE_ADVANCED:
      return {"/advanced_normal.jpg", "/advanced_over.jpg", "/advanced_down.jpg"};
    case PAGE_COLOR:
      return {"/color_normal_pink.jpg", "/color_over_red.jpg", "/color_down_purple.jpg"};
    default:
      return {"/main_normal.jpg", "/main_over.jpg", "/main_down.jpg"};
  }
}

bool RunMarkShown(const PaintInputs& in) {
  return !in.driverRunning && in.promptButton >= 1 && in.promptButton <= BUTTON_COUNT;
}

std::string RunPromptText(bool driverRunning, int promptButton, bool promptBlinkOn) {
  if (driverRunning) return "驱动运行中...";
  return "配置完成，请点击鼠标第[" + (promptBlinkOn ? std::to_string(promptButton) : std::string(" ")) +
         "]键运行驱动";
}

int DpiDisplayValue(int appliedStep) {
  switch (appliedStep) {
    case 0:
      return 3200;
    case 2:
      return 1600;
    case 3:
      return 2000;
    case 4:
      return 2400;
    default:
      return 1200;
  }
}

std::string SlotText(int32_t functionCode, std::span<const std::string> functionNames,
                     const std::array<std::string, MAX_MACROS>& macroNames) {
  if (functionCode >= FIRST_MACRO_FUNCTION) {
    int macro = functionCode - FIRST_MACRO_FUNCTION;
    return macro < MAX_MACROS ? macroNames[static_cast<size_t>(macro)] : std::string();
  }
  if (functionCode < 0 || static_cast<size_t>(functionCode) >= functionNames.size()) return {};
  return functionNames[static_cast<size_t>(functionCode)];
}

std::string ElideToWidth(std::string text, int width, const TextMeasurer& measure) {
  if (measure(text).width <= width) return text;
  // Whole characters come off the end until the rest and the ellipsis fit.
  while (!text.empty()) {
    std::size_t end = text.size() - 1;
    while (end > 0 && IsUtf8Continuation(text[end])) --end;
    text.erase(end);
    std::string candidate = text + std::string(ELLIPSIS);
    if (measure(candidate).width <= width) return candidate;
  }
  return {};
}

PaintPlan PlanPaint(const PaintInputs& in, const TextMeasurer& measure) {
  PaintPlan plan;
  plan.images = ImagesForPage(in.interaction.currentPage);
  Planner planner(in, measure, plan);
  planner.DrawPageStates();
  int page = in.interaction.currentPage;
  planner.DrawFrameStates(page == PAGE_ADVANCED ? REGION_TAB_ADVANCED
                          : page == PAGE_COLOR  ? REGION_TAB_COLOR
                                                : REGION_TAB_MAIN);
  planner.DrawRegionTexts(page == PAGE_COLOR ? COLOR_TEXT_COUNT : MAIN_TEXT_COUNT);
  return plan;
}

}  // namespace tamblo
