// Configurations that follow the application in front: the real program and the simulated mouse on
// an X server where the test plays two applications and the window manager.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QThread>
#include <cstdlib>

#include "e2e/DriverHarness.h"
#include "e2e/FocusDesk.h"
#include "e2e/XDesk.h"

namespace tamblo::e2e {
namespace {

constexpr int QUIET_MS = 1000;  // after this long without a report, a switch has sent all of its own

TEST(FocusEndToEndTest, EachFocusChangeAppliesTheConfigurationOfItsRuleOnce) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server";
  Installation install(THREE_CONFIGS.c_str());
  ASSERT_TRUE(install.ok);
  QFile rules(install.path("apps.ini"));
  ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
  rules.write("[Apps]\nalpha=2\nBeta=3\n");  // the class name matches too, in any letter case
  rules.close();

  FocusDesk desk;
  ASSERT_TRUE(desk.ok());
  const int alpha = desk.addApp("alpha", "Alpha");
  const int beta = desk.addApp("beta-main", "beta");
  const int other = desk.addApp("xterm", "XTerm");

  std::unique_ptr<Simulator> sim;
  std::unique_ptr<Driver> driver;
  ASSERT_EQ(StartBoth(install, sim, driver), "");
  EXPECT_THAT(sim->lines(QUIET_MS), ::testing::IsEmpty()) << "no window was in front at start";

  struct Step {
    int app;
    int config;  // 0: nothing sent
  };
  const Step steps[] = {{alpha, 2}, {beta, 3}, {beta, 0}, {alpha, 2}, {other, 1}, {other, 0}, {beta, 3}};
  for (const Step& step : steps) {
    desk.activate(step.app);
    EXPECT_EQ(sim->lines(QUIET_MS), step.config ? ReportsOfConfig(step.config) : std::vector<std::string>{});
  }
  EXPECT_EQ(IniValue(install.read("config.ini"), "Init", "CurConfig"), "3") << "a switch is an apply";
}

// A configuration chosen in the window but not applied is the user's unfinished edit: a focus
// change waits for 应用 and then switches, once.
TEST(FocusEndToEndTest, ASwitchWaitsForTheWindowsUnappliedChoice) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server";
  Installation install(THREE_CONFIGS.c_str());
  ASSERT_TRUE(install.ok);
  QFile rules(install.path("apps.ini"));
  ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
  rules.write("[Apps]\nalpha=3\n");
  rules.close();
  FocusDesk desk;
  ASSERT_TRUE(desk.ok());
  const int alpha = desk.addApp("alpha", "Alpha");

  std::unique_ptr<Simulator> sim;
  std::unique_ptr<Driver> driver;
  ASSERT_EQ(StartBoth(install, sim, driver), "");
  const auto window = FindWindow(WINDOW_TITLE);
  ASSERT_TRUE(window.has_value());
  constexpr int CONFIG2_X = 80, CONFIG2_Y = 150;  // the 配置2 region of the default skin
  constexpr int APPLY_X = 720, APPLY_Y = 576;     // 应用
  Click(window->x + CONFIG2_X, window->y + CONFIG2_Y);
  QThread::msleep(QUIET_MS / 2);

  desk.activate(alpha);
  EXPECT_THAT(sim->lines(QUIET_MS), ::testing::IsEmpty()) << "the choice in the window is not overwritten";

  Click(window->x + APPLY_X, window->y + APPLY_Y);
  std::vector<std::string> expected = ReportsOfConfig(2);  // the user's 应用
  const std::vector<std::string> thenRule = ReportsOfConfig(3);
  expected.insert(expected.end(), thenRule.begin(), thenRule.end());
  EXPECT_EQ(sim->lines(QUIET_MS), expected);
}

}  // namespace
}  // namespace tamblo::e2e
