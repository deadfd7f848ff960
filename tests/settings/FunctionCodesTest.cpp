#include "settings/FunctionCodes.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

namespace tamblo {
namespace {

struct Case {
  int code;
  int menuRow;
  int subMenuRow;
  std::optional<uint8_t> reportCode;
  SoftwareAction action;
  int dpiStep;
};

TEST(FunctionCodes, TableRowsAtEachBoundary) {
  using A = SoftwareAction;
  const std::optional<uint8_t> none;
  const Case cases[] = {
      {0, 0, 0, 0, A::None, 0},
      {1, 1, 0, 1, A::None, 0},
      {5, 5, 0, 5, A::None, 0},
      {6, 6, 0, 0x1F, A::CycleDpi, 2},
      {7, 0, 0, none, A::None, 0},
      {10, 0, 0, none, A::None, 0},
      {11, 7, 1, 7, A::None, 0},
      {16, 7, 6, 12, A::None, 0},
      {17, 7, 7, 0x1F, A::DpiUp, 1},
      {18, 7, 8, 0x1F, A::DpiDown, -1},
      {19, 0, 0, none, A::None, 0},
      {20, 0, 0, none, A::None, 0},
      {21, 8, 1, 13, A::None, 0},
      {25, 8, 5, 17, A::None, 0},
      {26, 8, 6, 0x1F, A::VolumeMute, 0},
      {27, 0, 0, 0x1F, A::None, 0},
      {30, 0, 0, 0x1F, A::None, 0},
      {31, 10, 1, 0x1F, A::Copy, 0},
      {35, 10, 5, 0x1F, A::CloseWindow, 0},
      {37, 10, 7, 0x1F, A::LockWorkstation, 0},
      {39, 10, 9, 0x1F, A::StartCommandPrompt, 0},
      {40, 10, 10, 0x1F, A::NextConfig, 0},
      {41, 9, 1, 0x1F, A::PlayMacro, 0},
      {52, 9, 12, 0x1F, A::PlayMacro, 0},
  };
  for (const Case& c : cases) {
    const FunctionCode& f = LookupFunctionCode(c.code);
    EXPECT_EQ(f.code, c.code);
    EXPECT_EQ(f.menuRow, c.menuRow) << c.code;
    EXPECT_EQ(f.subMenuRow, c.subMenuRow) << c.code;
    EXPECT_EQ(f.reportCode, c.reportCode) << c.code;
    EXPECT_EQ(f.action, c.action) << c.code;
    EXPECT_EQ(f.dpiStep, c.dpiStep) << c.code;
  }
  EXPECT_EQ(LookupFunctionCode(COLOUR_PICK_FUNCTION).replacedBy, 12);
}

TEST(FunctionCodes, EveryMenuRowOffersOneCode) {
  std::set<std::pair<int, int>> rows;
  for (int code = 0; code < FUNCTION_CODE_COUNT; ++code) {
    const FunctionCode& f = LookupFunctionCode(code);
    EXPECT_EQ(f.code, code);
    if (f.menuRow == 0) continue;
    EXPECT_TRUE(rows.insert({f.menuRow, f.subMenuRow}).second) << "row offered twice by code " << code;
  }
  EXPECT_EQ(rows.size(), 6u + 8 + 6 + 12 + 10);
}

TEST(FunctionCodes, AnyOtherNumberLooksUpAsNoFunction) {
  for (int code : {-1, 53, 255, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(IsKnownFunctionCode(code));
    EXPECT_EQ(LookupFunctionCode(code).code, 0) << code;
    EXPECT_EQ(MacroIndexOfFunction(code), -1) << code;
  }
  EXPECT_EQ(MacroIndexOfFunction(40), -1);
  EXPECT_EQ(MacroIndexOfFunction(43), 2);
}

}  // namespace
}  // namespace tamblo
