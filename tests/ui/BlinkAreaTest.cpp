#include "ui/mainwindow/BlinkArea.h"

#include <gtest/gtest.h>

#include "ui/LayoutFixture.h"
#include "ui/mainwindow/RegionIds.h"

namespace tamblo {
namespace {

// Each character 7 pixels wide, 13 high: the prompt text is far wider than its region.
TextSize Measure(std::string_view text) {
  int codePoints = 0;
  for (unsigned char c : text) codePoints += (c & 0xC0) != 0x80;
  return {codePoints * 7, 13};
}

bool Covers(const std::vector<CopyRect>& area, int x, int y, int width, int height) {
  for (const CopyRect& r : area) {
    if (x >= r.x && y >= r.y && x + width <= r.x + r.width && y + height <= r.y + r.height) return true;
  }
  return false;
}

// Whatever the two blink phases draw differently lies inside the blink's area.
TEST(PromptBlinkArea, CoversEveryOperationThatDiffersBetweenThePhases) {
  test::LayoutFixture layout;
  for (int button = 1; button <= 6; ++button) {
    PaintInputs in;
    in.tables = layout.tables();
    in.interaction.hoverMain = NO_REGION;
    in.driverRunning = false;
    in.promptButton = button;
    in.promptBlinkOn = false;
    const PaintPlan off = PlanPaint(in, Measure);
    in.promptBlinkOn = true;
    const PaintPlan on = PlanPaint(in, Measure);
    const std::vector<CopyRect> area = PromptBlinkArea(layout.mainRegions, button, Measure);
    int differing = 0;
    for (const PaintPlan* plan : {&off, &on}) {
      const PaintPlan* other = plan == &off ? &on : &off;
      for (const PaintOp& op : plan->ops) {
        if (std::find(other->ops.begin(), other->ops.end(), op) != other->ops.end()) continue;
        ++differing;
        if (const auto* text = std::get_if<TextOp>(&op)) {
          const TextSize size = Measure(text->text);
          EXPECT_TRUE(Covers(area, text->x, text->y, size.width, size.height)) << text->text;
        } else {
          const auto& copy = std::get<CopyOp>(op);
          EXPECT_TRUE(Covers(area, copy.toX, copy.toY, copy.from.width, copy.from.height)) << button;
        }
      }
    }
    EXPECT_EQ(differing, 4) << "the text and the mark, in each phase";
  }
}

}  // namespace
}  // namespace tamblo
