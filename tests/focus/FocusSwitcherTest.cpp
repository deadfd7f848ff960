// The rules of apps.ini and the switching decisions, with a recording stand-in for the program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "focus/AppRules.h"
#include "focus/FocusSwitcher.h"

namespace tamblo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(AppRulesTest, ParsesWhatItWritesAndSkipsBadLinesSayingWhich) {
  const ParsedRules parsed = ParseAppRules(
      "; comment\r\n[Apps]\r\nfirefox = 2\nSteam=3\nnone=6\n=4\nlone line\nfirefox=4\n"
      "[Otherwise]\nConfig=1\n[Other]\nx=1\n");
  EXPECT_THAT(parsed.rules.rules, ElementsAre(AppRule{"firefox", 4}, AppRule{"Steam", 3}))
      << "a later line for the same application replaces the earlier one";
  EXPECT_EQ(parsed.rules.otherwise, 1);
  EXPECT_THAT(parsed.problems, ElementsAre(::testing::HasSubstr("line 5"), ::testing::HasSubstr("line 6"),
                                           ::testing::HasSubstr("line 7")));
  EXPECT_EQ(ParseAppRules(SerializeAppRules(parsed.rules)).rules, parsed.rules);
  EXPECT_THAT(ParseAppRules(SerializeAppRules(parsed.rules)).problems, IsEmpty());

  EXPECT_EQ(parsed.rules.configFor({"Navigator", "FIREFOX"}), 4) << "instance or class, any letter case";
  EXPECT_EQ(parsed.rules.configFor({"xterm", ""}), std::nullopt);
  EXPECT_EQ(ParseAppRules("[Otherwise]\nConfig=9\n").rules.otherwise, OTHERWISE_LAST_APPLIED);
}

class RecordingHost : public FocusSwitchHost {
 public:
  bool hasUnappliedEdits() override { return edited; }
  int currentConfig() override { return current; }
  void applyConfig(int n) override {
    applied.push_back(n);
    current = n;
  }
  bool edited = false;
  int current = 1;
  std::vector<int> applied;
};

FocusedApp App(const std::string& name) {
  return {{name}, false};
}

AppRules Rules() {
  AppRules rules;
  rules.set("firefox", 2);
  rules.set("game", 3);
  return rules;
}

TEST(FocusSwitcherTest, RulesThenTheConfigurationLastAppliedByHand) {
  RecordingHost host;
  FocusSwitcher switcher(host, Rules());
  switcher.focusChanged(App("firefox"));
  switcher.focusChanged(App("firefox"));  // the same application again: nothing to do
  switcher.focusChanged(App("game"));
  switcher.focusChanged(App("xterm"));
  switcher.focusChanged({{"tamblo"}, true});  // the driver's own window changes nothing
  EXPECT_THAT(host.applied, ElementsAre(2, 3, 1));

  host.current = 5;  // applied by hand
  switcher.focusChanged(App("game"));
  switcher.focusChanged(App("xterm"));
  EXPECT_THAT(host.applied, ElementsAre(2, 3, 1, 3, 5));

  AppRules fixed = Rules();
  fixed.otherwise = 4;
  switcher.setRules(fixed);
  switcher.focusChanged(App("xterm"));
  EXPECT_THAT(host.applied, ElementsAre(2, 3, 1, 3, 5, 4));
}

TEST(FocusSwitcherTest, UnappliedEditsMakeTheSwitchWaitForTheLastFocus) {
  RecordingHost host;
  FocusSwitcher switcher(host, Rules());
  host.edited = true;
  switcher.focusChanged(App("firefox"));
  switcher.focusChanged(App("game"));
  switcher.editsMayHaveSettled();
  EXPECT_THAT(host.applied, IsEmpty());
  EXPECT_TRUE(switcher.waiting());
  host.edited = false;  // applied or discarded
  switcher.editsMayHaveSettled();
  switcher.editsMayHaveSettled();
  EXPECT_THAT(host.applied, ElementsAre(3)) << "once, for the application now in front";
  EXPECT_FALSE(switcher.waiting());
}

TEST(FocusSwitcherTest, WithoutRulesNothingEverSwitches) {
  RecordingHost host;
  FocusSwitcher switcher(host, AppRules{});
  switcher.focusChanged(App("firefox"));
  host.current = 3;
  switcher.focusChanged(App("xterm"));
  EXPECT_THAT(host.applied, IsEmpty());
}

}  // namespace
}  // namespace tamblo
