#pragma once
// The part of the main page that the run prompt's blink changes, so that a blink phase repaints
// only that and not the whole window: the prompt text in both phases (centred on its region and
// drawn unclipped, so it may reach beyond it) and the run mark of the prompt's button.

#include <span>
#include <vector>

#include "skin/LayoutRegion.h"
#include "ui/mainwindow/PaintPlan.h"

namespace tamblo {

// Antialiased glyphs may touch a pixel or two beyond the text's measured box.
inline constexpr int TEXT_BLEED_PX = 2;

std::vector<CopyRect> PromptBlinkArea(std::span<const LayoutRegion> mainRegions, int promptButton,
                                      const TextMeasurer& measure);

}  // namespace tamblo
