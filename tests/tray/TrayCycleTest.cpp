// Hiding the window in the notification area and getting it back, many times in a row, under a
// real window manager (openbox): on the X11 tray of a panel (tint2) with double-clicks, and on a
// StatusNotifierItem host over a private session bus with activations. Every cycle must end with
// the window mapped in the normal state, never left minimised.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "app/FakeTrayHost.h"
#include "app/TrayIcon.h"
#include "common/QtTsanSuppressions.h"
#include "tray/XWindowState.h"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

namespace tamblo {
namespace {

constexpr int CYCLES = 20;
constexpr int WAIT_MS = 5000;

bool Restored(QWidget& window) {
  const test::XState x = test::StateOf(window.winId());
  return window.isVisible() && !window.isMinimized() && x.viewable && x.wmState == test::WM_STATE_NORMAL &&
         !x.hidden;
}

bool GoneToTray(QWidget& window) {
  return !window.isVisible() && !test::StateOf(window.winId()).viewable;
}

// openbox, and with panel set tint2 with its notification area, on the test's X server.
class Desktop {
 public:
  explicit Desktop(bool panel) {
    wm_.start("openbox", {"--config-file", "/dev/null"});
    ok_ = wm_.waitForStarted();
    if (!panel) return;
    const QString rc = dir_.path() + "/tint2rc";
    QFile file(rc);
    ok_ = ok_ && file.open(QIODevice::WriteOnly) &&
          file.write(
              "panel_items = S\npanel_size = 100% 32\npanel_position = bottom center horizontal\n"
              "systray_icon_size = 24\nsystray_padding = 4 4 4\n") > 0;
    file.close();
    panel_.start("tint2", {"-c", rc});
    ok_ = ok_ && panel_.waitForStarted();
  }
  ~Desktop() {
    for (QProcess* p : {&panel_, &wm_}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->terminate();
      if (!p->waitForFinished(3000)) p->kill();
    }
  }
  bool ok() const { return ok_; }

 private:
  QTemporaryDir dir_;
  QProcess wm_, panel_;
  bool ok_ = false;
};

class TrayCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    for (const char* tool : {"openbox", "tint2"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    }
    window.resize(300, 200);
  }
  void Show() {
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Restored(window); }, WAIT_MS)) << "managed by openbox";
  }
  // CYCLES times: to the tray, then clickIcon; counts the restores. The window is shown again
  // after a failed one, so each cycle starts alike.
  void CountRestoresByClicks(TrayIcon& tray, const std::function<void(int cycle)>& clickIcon) {
    for (int cycle = 0; cycle < CYCLES; ++cycle) {
      ShowInTray(tray, window);
      ASSERT_TRUE(QTest::qWaitFor([&] { return GoneToTray(window); }, WAIT_MS)) << "cycle " << cycle;
      clickIcon(cycle);
      if (HasFatalFailure()) return;
      if (QTest::qWaitFor([&] { return Restored(window); }, WAIT_MS)) ++restored;
      EXPECT_FALSE(tray.shown()) << "cycle " << cycle << ": the icon goes with the restore";
      if (!window.isVisible()) ShowFromTray(tray, window, true);  // go on counting
    }
  }
  int restored = 0;

  QWidget window;
};

TEST_F(TrayCycleTest, DoubleClicksOnAPanelTrayRestoreTheWindowEveryTime) {
  Desktop desktop(true);
  ASSERT_TRUE(desktop.ok());
  ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, WAIT_MS));
  TrayIcon tray;
  ASSERT_FALSE(tray.statusNotifier());
  QObject::connect(&tray, &TrayIcon::showWindowRequested, [&] { ShowFromTray(tray, window, true); });
  Show();

  CountRestoresByClicks(tray, [&](int) {
    // The icon is clickable once the panel has given it its place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tray.icon().geometry().width() > 0; }, WAIT_MS));
    QTest::qWait(100);
    const QPoint centre = tray.icon().geometry().center();
    test::XTestClickAt(centre.x(), centre.y(), 1, 2);
  });
  EXPECT_EQ(restored, CYCLES);
}

// The window manager is still busy with the hiding when the restore comes: the user who clicks
// the icon at once, or a second start right after.
TEST_F(TrayCycleTest, ARestoreRightAfterHidingLeavesTheWindowShown) {
  Desktop desktop(true);
  ASSERT_TRUE(desktop.ok());
  ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, WAIT_MS));
  TrayIcon tray;
  Show();
  for (int cycle = 0; cycle < CYCLES; ++cycle) {
    ShowInTray(tray, window);
    QTest::qWait(cycle % 4 * 10);  // 0 to 30 ms later
    ShowFromTray(tray, window, true);
    if (QTest::qWaitFor([&] { return Restored(window); }, WAIT_MS)) ++restored;
  }
  EXPECT_EQ(restored, CYCLES);
}

TEST_F(TrayCycleTest, ActivationsOnAStatusNotifierHostRestoreTheWindowEveryTime) {
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "no private session bus";
  Desktop desktop(false);
  ASSERT_TRUE(desktop.ok());
  QProcess host;
  host.start(QStringLiteral(TAMBLO_SNI_HOST), {});
  ASSERT_TRUE(host.waitForStarted());
  auto next = [&host]() -> QString {
    if (!host.canReadLine() && !host.waitForReadyRead(WAIT_MS)) return {};
    return QString::fromUtf8(host.readLine()).trimmed();
  };
  ASSERT_EQ(next(), "ready");

  TrayIcon tray;
  ASSERT_TRUE(tray.statusNotifier());
  QObject::connect(&tray, &TrayIcon::showWindowRequested, [&] { ShowFromTray(tray, window, true); });
  Show();

  CountRestoresByClicks(tray, [&](int cycle) {
    QString line;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return host.canReadLine() && (line = next()).startsWith("registered"); }, WAIT_MS))
        << "cycle " << cycle << ": " << line.toStdString();
    host.write("activate\n");
  });
  EXPECT_EQ(restored, CYCLES);
  host.write("quit\n");
  host.waitForFinished(WAIT_MS);
}

}  // namespace
}  // namespace tamblo

// A private session bus for the whole process, before Qt looks for one: the StatusNotifierItem test
// puts its host there, the X11 test finds none and gets the X11 tray.
int main(int argc, char** argv) {
  QProcess bus;
  if (!QStandardPaths::findExecutable("dbus-daemon").isEmpty()) {
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    if (bus.waitForStarted() && bus.waitForReadyRead(5000)) {
      qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
    } else {
      qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
  } else {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  int status = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  bus.kill();
  bus.waitForFinished();
  return status;
}
