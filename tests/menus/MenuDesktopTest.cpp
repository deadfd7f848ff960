// The function menu and its sub-menu on a real X11 desktop (openbox with a tint2 panel at the
// bottom): never a task-bar entry of their own, and kept above the panel when the slot is near the
// bottom of the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "menus/MenuTestSkin.h"
#include "ui/mainwindow/CTambloDlg.h"
#include "ui/menus/CMenuDlg.h"
#include "ui/menus/CSubMenuDlg.h"
#include "ui/menus/PopupMenus.h"

namespace tamblo {
namespace {

constexpr int PANEL_HEIGHT = 40;
constexpr int WAIT_MS = 5000;

// The windows the window manager lists for task bars (_NET_CLIENT_LIST).
QList<WId> TaskBarWindows() {
  QProcess xprop;
  xprop.start("xprop", {"-root", "_NET_CLIENT_LIST"});
  xprop.waitForFinished(WAIT_MS);
  QList<WId> ids;
  const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
  for (const QString& word : out.section('#', 1).split(',', Qt::SkipEmptyParts))
    ids.append(word.trimmed().toULong(nullptr, 16));
  return ids;
}

class MenuDesktopTest : public ::testing::Test, protected test::MenuTestWindow {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    for (const char* tool : {"openbox", "tint2", "xprop"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    }
    wm.start("openbox", {"--config-file", "/dev/null"});
    QFile rc(dir.path() + "/tint2rc");
    ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
    rc.write(QString("panel_items = T\npanel_size = 100% %1\npanel_position = bottom center horizontal\n"
                     "strut_policy = follow_size\n")
                 .arg(PANEL_HEIGHT)
                 .toUtf8());
    rc.close();
    panel.start("tint2", {"-c", rc.fileName()});
    ASSERT_TRUE(wm.waitForStarted() && panel.waitForStarted());
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return screen->availableGeometry().height() < screen->geometry().height(); }, WAIT_MS))
        << "the panel reserves its place";
    MouseSettings s;
    s.keyFunction = {1, 2, 3, 5, 4, 6};
    settings.replace({s, 1});
    dlg.setFunctionMenuHost(&menus);
  }
  void TearDown() override {
    for (QProcess* p : {&panel, &wm}) {
      p->terminate();
      if (!p->waitForFinished(3000)) p->kill();
    }
  }

  QTemporaryDir dir;
  QProcess wm, panel;
};

TEST_F(MenuDesktopTest, MenusNearTheBottomStayAboveThePanelAndOffTheTaskBar) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const LayoutRegion& slot = files.layout.mainRegions[20];
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  // Below the slot there is room for a third of the menu only.
  const int slotBottom = area.bottom() - 100;
  dlg.move(area.x() + 50, slotBottom - slot.y - slot.height);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return dlg.mapToGlobal(QPoint(0, slot.y + slot.height)).y() == slotBottom; }, WAIT_MS))
      << "the window is at " << dlg.mapToGlobal(QPoint(0, 0)).y() << ", screen area " << area.y() << "+"
      << area.height();
  ASSERT_TRUE(QTest::qWaitFor([&] { return TaskBarWindows().contains(dlg.winId()); }, WAIT_MS));

  const QPoint centre(slot.x + slot.width / 2, slot.y + slot.height / 2);
  QTest::mouseMove(&dlg, centre);
  QTest::mouseClick(&dlg, Qt::LeftButton, {}, centre);
  CMenuDlg* menu = menus.functionMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  EXPECT_TRUE(area.contains(menu->geometry())) << "menu bottom " << menu->geometry().bottom();
  EXPECT_EQ(menu->geometry().left(), dlg.mapToGlobal(QPoint(slot.x, 0)).x()) << "still under its slot";

  QTest::mouseMove(menu, QPoint(20, 6 * test::ROW + test::ROW / 2));  // row 7 opens a sub-menu
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->subMenu() != nullptr; }, WAIT_MS));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu->subMenu()));
  EXPECT_TRUE(area.contains(menu->subMenu()->geometry()));

  QTest::qWait(300);  // time for the window manager to list any new window
  const QList<WId> listed = TaskBarWindows();
  EXPECT_FALSE(listed.contains(menu->winId())) << "the function menu has no task-bar entry";
  EXPECT_FALSE(listed.contains(menu->subMenu()->winId())) << "nor has its sub-menu";
}

}  // namespace
}  // namespace tamblo
