#pragma once
// One paint of the main window as a list of operations: which rectangles are copied from which
// state image over the page's normal image, then which texts are drawn where, in which colour.
// The widget executes the list with QPainter; the rules stay testable without pixels.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "macro/MacroRecord.h"
#include "settings/MouseSettings.h"
#include "ui/mainwindow/InteractionState.h"
#include "ui/mainwindow/PageTables.h"

namespace tamblo {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb TEXT_WHITE{255, 255, 255};
inline constexpr Rgb TEXT_YELLOW{255, 255, 0};
inline constexpr Rgb TEXT_RED{255, 0, 0};

// Images a copy can come from besides the page's normal image (which is the canvas).
enum class ImageSource { Over, Down, Slider, PreviewBlue, PreviewGray };

struct CopyRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const CopyRect&, const CopyRect&) = default;
};

struct CopyOp {
  ImageSource source;
  CopyRect from;  // in the source image
  int toX = 0, toY = 0;
  friend bool operator==(const CopyOp&, const CopyOp&) = default;
};

struct TextOp {
  std::string text;  // UTF-8
  int x = 0, y = 0;  // top-left of the text
  Rgb color;
  friend bool operator==(const TextOp&, const TextOp&) = default;
};

using PaintOp = std::variant<CopyOp, TextOp>;

struct PageImages {
  std::string normal, over, down;  // skin file names, each beginning with "/"
};
inline constexpr const char* SLIDER_IMAGE = "/dpi_slider.jpg";
inline constexpr const char* PREVIEW_BLUE_IMAGE = "/color_over_blue.jpg";
inline constexpr const char* PREVIEW_GRAY_IMAGE = "/color_normal_gray.jpg";

struct TextSize {
  int width = 0, height = 0;
};
// Measures a text in the window's font, as the paint will draw it.
using TextMeasurer = std::function<TextSize(std::string_view)>;

struct PaintInputs {
  PageTables tables;
  InteractionState interaction;
  MouseSettings settings;
  int32_t curConfig = 0;
  std::array<std::string, MAX_MACROS> macroNames;  // UTF-8, up to the name's terminator
  int currentMacroRepeatMode = 0;
  bool recording = false;
  int pressRows = 0;
  int releaseRows = 0;
  bool driverRunning = true;
  int promptButton = 0;
  bool promptBlinkOn = false;
  bool previewDark = false;
  int previewColor = 0;
};

struct PaintPlan {
  PageImages images;
  std::vector<PaintOp> ops;  // in drawing order
};

PageImages ImagesForPage(int page);
// text itself when it fits in width, else as many of its first characters as fit followed by "…";
// empty when not even that fits.
std::string ElideToWidth(std::string text, int width, const TextMeasurer& measure);
PaintPlan PlanPaint(const PaintInputs& in, const TextMeasurer& measure);
// Whether the main page shows the armed run prompt's mark, which blinks between the hover and the
// pressed picture.
bool RunMarkShown(const PaintInputs& in);

// The label of the run-prompt region.
std::string RunPromptText(bool driverRunning, int promptButton, bool promptBlinkOn);
// The colour page's DPI display for a DPI step as last applied.
int DpiDisplayValue(int appliedStep);
// The name shown in a function slot for a function code: the function's name, or for
// codes 41 and up the macro's. Codes without a name give an empty text.
std::string SlotText(int32_t functionCode, std::span<const std::string> functionNames,
                     const std::array<std::string, MAX_MACROS>& macroNames);

}  // namespace tamblo
