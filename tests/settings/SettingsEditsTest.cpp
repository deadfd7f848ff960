#include "settings/SettingsEdits.h"

#include <gtest/gtest.h>

namespace tamblo {
namespace {

TEST(SettingsEditsTest, AnotherButtonHoldsCode1) {
  MouseSettings s;
  s.keyFunction = {1, 2, 3, 5, 4, 6};
  EXPECT_FALSE(AnotherButtonHoldsCode1(s, 1));
  EXPECT_TRUE(AnotherButtonHoldsCode1(s, 2));
  s.keyFunction = {1, 1, 3, 5, 4, 6};
  EXPECT_TRUE(AnotherButtonHoldsCode1(s, 1));
  s.keyFunction = {0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(AnotherButtonHoldsCode1(s, 6));
}

TEST(SettingsEditsTest, OutOfRangeIndicesChangeNothing) {
  MouseSettings s;
  s.dpiSetEnable = {1, 0, 0, 0};
  MouseSettings before = s;
  ToggleDpiLevel(s, 4);
  ToggleDpiLevel(s, -1);
  SelectDpiLevel(s, 7);
  SelectDpiStop(s, 44);
  SelectDpiStop(s, 65);
  EXPECT_EQ(s, before);
}

}  // namespace
}  // namespace tamblo
