#pragma once
// Region tables for tests: every region its own small rectangle, so an operation's rectangle
// tells which region it came from. Region i of a table lies at x = 10·i, y = base + 30·(i / 20).

#include <string>
#include <vector>

#include "skin/SkinLayout.h"
#include "ui/mainwindow/PageTables.h"

namespace tamblo::test {

struct LayoutFixture {
  std::vector<LayoutRegion> mainRegions, colorRegions, advancedRegions;
  std::vector<std::string> functionNames;

  LayoutFixture() {
    Fill(mainRegions, MAIN_REGION_COUNT, 0, "m");
    Fill(colorRegions, COLOR_REGION_COUNT, 200, "c");
    Fill(advancedRegions, ADVANCED_REGION_COUNT, 300, "a");
    functionNames.resize(FUNCTION_NAME_COUNT);
    for (int i = 1; i < FUNCTION_NAME_COUNT; ++i)
      functionNames[static_cast<size_t>(i)] = "f" + std::to_string(i);
  }

  PageTables tables() const { return {mainRegions, colorRegions, advancedRegions, functionNames}; }

  static void Fill(std::vector<LayoutRegion>& table, int count, int base, const std::string& prefix) {
    for (int i = 0; i < count; ++i) {
      table.push_back({(i % 20) * 10, base + (i / 20) * 30, 8, 20, prefix + std::to_string(i)});
    }
  }
};

}  // namespace tamblo::test
