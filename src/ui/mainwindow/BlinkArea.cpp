#include "ui/mainwindow/BlinkArea.h"

#include "ui/mainwindow/PageTables.h"
#include "ui/mainwindow/RegionIds.h"

namespace tamblo {

std::vector<CopyRect> PromptBlinkArea(std::span<const LayoutRegion> mainRegions, int promptButton,
                                      const TextMeasurer& measure) {
  std::vector<CopyRect> area;
  const LayoutRegion& prompt = RegionAt(mainRegions, REGION_RUN_PROMPT);
  area.push_back({prompt.x, prompt.y, prompt.width, prompt.height});
  for (bool blinkOn : {false, true}) {
    const TextSize size = measure(RunPromptText(false, promptButton, blinkOn));
    area.push_back({prompt.x + (prompt.width - size.width) / 2 - TEXT_BLEED_PX,
                    prompt.y + (prompt.height - size.height) / 2 - TEXT_BLEED_PX,
                    size.width + 2 * TEXT_BLEED_PX, size.height + 2 * TEXT_BLEED_PX});
  }
  const LayoutRegion& mark = RegionAt(mainRegions, REGION_RUN_MARK_BASE + promptButton);
  area.push_back({mark.x, mark.y, mark.width, mark.height});
  return area;
}

}  // namespace tamblo
