// The tray icon for real, on a private X server with a notification area (FakeTrayHost).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "app/FakeTrayHost.h"
#include "app/TrayIcon.h"

namespace tamblo {
namespace {

using test::XTestClickAt;

class TrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
  }
};

TEST_F(TrayTest, WithoutATrayShowInTrayKeepsTheWindowMinimised) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  TrayIcon tray;
  QWidget window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ShowInTray(tray, window);
  EXPECT_TRUE(window.isVisible()) << "nothing to click to get it back, so it stays on the taskbar";
  EXPECT_TRUE(window.isMinimized());
}

TEST_F(TrayTest, IconDocksDoubleClickShowsMenuCommands) {
  test::FakeTrayHost host;
  ASSERT_TRUE(host.ok());
  ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 5000));

  TrayIcon tray;
  QWidget window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(tray.shown()) << "no icon while the window is shown";

  ShowInTray(tray, window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(tray.shown());
  EXPECT_EQ(tray.icon().toolTip(), QString("Ostrel游戏鼠驱动"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.dockedCount() == 1; }, 5000));
  int x = 0, y = 0;
  ASSERT_TRUE(host.dockedCentre(0, x, y));
  QTest::qWait(200);  // let the icon map in its slot

  QSignalSpy shows(&tray, &TrayIcon::showWindowRequested);
  QSignalSpy exits(&tray, &TrayIcon::exitRequested);
  XTestClickAt(x, y, 1, 1);
  QTest::qWait(600);
  EXPECT_EQ(shows.count(), 0) << "a single left click does nothing";

  XTestClickAt(x, y, 1, 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shows.count() == 1; }, 5000));
  ShowFromTray(tray, window, true);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(tray.shown());

  ShowInTray(tray, window);  // docks again, in the next slot
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.dockedCount() == 2; }, 5000));
  ASSERT_TRUE(host.dockedCentre(1, x, y));
  QTest::qWait(200);
  XTestClickAt(x, y, 3, 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == tray.menu(); }, 5000))
      << "a right click opens the tray menu";
  const auto actions = tray.menu()->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), QString("显示界面   "));
  EXPECT_EQ(actions[0]->data().toInt(), COMMAND_SHOW_WINDOW);
  EXPECT_EQ(actions[1]->text(), QString("退出驱动"));
  EXPECT_EQ(actions[1]->data().toInt(), COMMAND_EXIT);
  actions[1]->trigger();
  tray.menu()->close();
  EXPECT_EQ(exits.count(), 1);
  actions[0]->trigger();
  EXPECT_EQ(shows.count(), 2);
}

}  // namespace
}  // namespace tamblo
