// The function menu, its sub-menu and the warning dialog opened from the real main window,
// driven with QTest under the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "menus/MenuTestSkin.h"
#include "ui/mainwindow/CTambloDlg.h"
#include "ui/menus/CMenuDlg.h"
#include "ui/menus/CSubMenuDlg.h"
#include "ui/menus/MenuPaint.h"
#include "ui/menus/PopupMenus.h"
#include "ui/menus/WarningDlg.h"

namespace tamblo {
namespace {

using test::ROW;

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16 &&
         std::abs(a.blue() - b.blue()) < 16;
}

// Runs `step` once a modal dialog is showing (the pointer moves before the click spin the
// event loop too).
void WhenModal(std::function<void(QWidget*)> step, int triesLeft = 200) {
  QTimer::singleShot(5, [step, triesLeft] {
    if (QWidget* modal = QApplication::activeModalWidget())
      step(modal);
    else if (triesLeft > 0)
      WhenModal(step, triesLeft - 1);
    else
      ADD_FAILURE() << "no modal dialog appeared";
  });
}

class MenuWidgetTest : public ::testing::Test, protected test::MenuTestWindow {
 protected:
  MenuWidgetTest() {
    MouseSettings s;
    s.keyFunction = {1, 2, 3, 5, 4, 6};
    s.dpiSetEnable = {1, 1, 1, 1};
    settings.replace({s, 1});
    dlg.setFunctionMenuHost(&menus);
    dlg.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  }

  void SetKeys(std::array<int32_t, BUTTON_COUNT> keys) { settings.lock()->settings.keyFunction = keys; }
  std::array<int32_t, BUTTON_COUNT> Keys() { return settings.snapshot().settings.keyFunction; }

  void AddMacros(int count) {
    auto table = macros.lock();
    table->macroCount = static_cast<int16_t>(count);
    for (int i = 0; i < count; ++i) table->macros[static_cast<size_t>(i)].name[0] = u'A' + i;
  }

  QPoint SlotCentre(int slot) {
    const LayoutRegion& r = files.layout.mainRegions[static_cast<size_t>(slot)];
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void ClickSlot(int slot) {
    QTest::mouseMove(&dlg, SlotCentre(slot));
    QTest::mouseClick(&dlg, Qt::LeftButton, {}, SlotCentre(slot));
  }
  static QPoint RowPoint(int row) { return {20, (row - 1) * ROW + ROW / 2}; }
  // Moves onto a row of a menu window and clicks it.
  static void ClickRow(QWidget* menu, int row) {
    QTest::mouseMove(menu, RowPoint(row));
    QTest::mouseClick(menu, Qt::LeftButton, {}, RowPoint(row));
  }
  // Lets deferred deletions run.
  static void Settle() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
};

TEST_F(MenuWidgetTest, SlotClickOpensTheMenuBelowTheSlot) {
  ClickSlot(20);
  CMenuDlg* menu = menus.functionMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->windowTitle(), QString("MainMenuDlg"));
  const LayoutRegion& slot = files.layout.mainRegions[20];
  EXPECT_EQ(menu->geometry().topLeft(), dlg.mapToGlobal(QPoint(slot.x, slot.y + slot.height)));
  // 150 x 301 rows cut to the 300 x 300 window.
  EXPECT_EQ(menu->size(), QSize(test::MENU_WIDTH, 300));
  EXPECT_EQ(menu->menuGeometry(), (FunctionMenuGeometry{150, 30, 301}));
  EXPECT_TRUE(interaction.functionMenuOpen);
}

TEST_F(MenuWidgetTest, HoveredRowIsPaintedFromTheOverAndDownPictures) {
  ClickSlot(20);
  CMenuDlg* menu = menus.functionMenu();
  ASSERT_NE(menu, nullptr);
  const QPoint row3Edge(2, 2 * ROW + 2), row1Edge(2, 2);  // left of any text
  QTest::mouseMove(menu, RowPoint(3));
  QImage shot = menu->grab().toImage();
  EXPECT_TRUE(Near(shot.pixelColor(row3Edge), test::MENU_OVER_COLOR));
  EXPECT_TRUE(Near(shot.pixelColor(row1Edge), test::MENU_NORMAL_COLOR));
  QTest::mousePress(menu, Qt::LeftButton, {}, RowPoint(3));
  EXPECT_TRUE(Near(menu->grab().toImage().pixelColor(row3Edge), test::MENU_DOWN_COLOR));
}

TEST_F(MenuWidgetTest, DirectChoiceAssignsKeepsCode1AndCloses) {
  SetKeys({2, 1, 3, 5, 4, 6});  // button 2 is the only one with code 1: the warning comes first
  WhenModal([](QWidget* warning) { static_cast<QDialog*>(warning)->done(WARNING_CONTINUE); });
  ClickSlot(18);
  QPointer<CMenuDlg> menu = menus.functionMenu();
  ASSERT_NE(menu, nullptr);
  ClickRow(menu, 2);
  EXPECT_EQ(Keys(), (std::array<int32_t, BUTTON_COUNT>{2, 2, 1, 5, 4, 6}));
  EXPECT_FALSE(menu->isVisible());
  Settle();
  EXPECT_TRUE(menu.isNull());
}

TEST_F(MenuWidgetTest, SubMenuChoiceSetsTheCodeAndClosesBothMenus) {
  ClickSlot(20);
  QPointer<CMenuDlg> menu = menus.functionMenu();
  ASSERT_NE(menu, nullptr);
  QTest::mouseMove(menu, RowPoint(8));
  QPointer<CSubMenuDlg> sub = menu->subMenu();
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isVisible());
  // Beside the menu, its six rows ending level with row 8.
  EXPECT_EQ(sub->geometry(), QRect(menu->geometry().topLeft() + QPoint(test::MENU_WIDTH, 2 * ROW),
                                   QSize(test::SUB_MENU_WIDTH, 6 * ROW + 1)));

  const int paintsBefore = dlg.paintCount();
  ClickRow(sub, 3);
  EXPECT_EQ(Keys()[3], 23);
  EXPECT_EQ(menus.state().lastSubMenuChoice, 23);
  EXPECT_GT(dlg.paintCount(), paintsBefore) << "the main window paints at once";
  EXPECT_EQ(menus.functionMenu(), nullptr) << "that paint destroyed the function menu";
  EXPECT_FALSE(menus.state().menuChoiceMade);
  Settle();
  EXPECT_TRUE(menu.isNull());
  EXPECT_TRUE(sub.isNull());
}

TEST_F(MenuWidgetTest, PressAndReleaseOnAGroupRowAssignsNothing) {
  ClickSlot(20);
  CMenuDlg* menu = menus.functionMenu();
  ASSERT_NE(menu, nullptr);
  QTest::mouseMove(menu, RowPoint(8));
  QPointer<CSubMenuDlg> first = menu->subMenu();
  QTest::mouseClick(menu, Qt::LeftButton, {}, RowPoint(8));
  Settle();
  EXPECT_EQ(Keys(), (std::array<int32_t, BUTTON_COUNT>{1, 2, 3, 5, 4, 6}));
  EXPECT_EQ(menus.functionMenu(), menu) << "the menu stays";
  EXPECT_TRUE(first.isNull()) << "each repaint closed the sub-menu";
  ASSERT_NE(menu->subMenu(), nullptr);
  EXPECT_TRUE(menu->subMenu()->isVisible()) << "and opened a fresh one";
}

TEST_F(MenuWidgetTest, ReleaseOnTheLineBelowTheSubMenuRowsAssignsNothing) {
  ClickSlot(20);
  CMenuDlg* menu = menus.functionMenu();
  QTest::mouseMove(menu, RowPoint(8));
  CSubMenuDlg* sub = menu->subMenu();
  ASSERT_NE(sub, nullptr);
  const QPoint line(20, 6 * ROW);
  QTest::mouseMove(sub, line);
  QTest::mouseClick(sub, Qt::LeftButton, {}, line);
  EXPECT_EQ(Keys()[3], 5);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(menus.functionMenu(), menu);
}

// A pressed pointer stays with the menu in Qt; moving it into the sub-menu must neither change the
// menu's row nor close the sub-menu, and the release there chooses the sub-menu's row.
TEST_F(MenuWidgetTest, PressOnAGroupRowThenReleaseInTheSubMenuChoosesThere) {
  ClickSlot(20);
  CMenuDlg* menu = menus.functionMenu();
  QTest::mouseMove(menu, RowPoint(8));
  const auto send = [menu](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(local), QPointF(menu->mapToGlobal(local)), button, held, {});
    QApplication::sendEvent(menu, &event);
  };
  send(QEvent::MouseButtonPress, RowPoint(8), Qt::LeftButton, Qt::LeftButton);
  QPointer<CSubMenuDlg> sub = menu->subMenu();
  ASSERT_NE(sub, nullptr);
  const QPoint overRow3 = menu->mapFromGlobal(sub->mapToGlobal(RowPoint(3)));
  send(QEvent::MouseMove, overRow3, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(menus.state().functionMenuHover, 8);
  ASSERT_FALSE(sub.isNull());
  EXPECT_TRUE(sub->isVisible()) << "the sub-menu stays";
  send(QEvent::MouseButtonRelease, overRow3, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Keys()[3], 23);
  Settle();
}

TEST_F(MenuWidgetTest, MacroGroupFollowsTheMacroCount) {
  ClickSlot(20);
  CMenuDlg* menu = menus.functionMenu();
  QTest::mouseMove(menu, RowPoint(9));
  ASSERT_NE(menu->subMenu(), nullptr);
  EXPECT_EQ(menu->subMenu()->subMenuHeight(), 0);
  EXPECT_FALSE(menu->subMenu()->isVisible()) << "no macros: nothing shown, nothing to click";

  AddMacros(3);
  QTest::mouseMove(menu, RowPoint(10));
  QTest::mouseMove(menu, RowPoint(9));
  CSubMenuDlg* sub = menu->subMenu();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->geometry(), QRect(menu->geometry().topLeft() + QPoint(test::MENU_WIDTH, 6 * ROW),
                                   QSize(test::SUB_MENU_WIDTH, 3 * ROW + 1)));
  ClickRow(sub, 1);
  EXPECT_EQ(Keys()[3], 41) << "macro 0";
}

TEST_F(MenuWidgetTest, NextPressOnTheMainPageClosesTheMenu) {
  ClickSlot(20);
  QPointer<CMenuDlg> menu = menus.functionMenu();
  ASSERT_NE(menu, nullptr);
  // Another slot: the old menu goes, a new one opens below that slot.
  ClickSlot(21);
  Settle();
  EXPECT_TRUE(menu.isNull());
  ASSERT_NE(menus.functionMenu(), nullptr);
  const LayoutRegion& slot = files.layout.mainRegions[21];
  EXPECT_EQ(menus.functionMenu()->geometry().topLeft(),
            dlg.mapToGlobal(QPoint(slot.x, slot.y + slot.height)));
}

TEST_F(MenuWidgetTest, WarningCancelOpensNoMenu) {
  SetKeys({2, 2, 3, 1, 4, 6});
  bool endedOnMessage = true;
  WhenModal([&](QWidget* modal) {
    auto* warning = qobject_cast<WarningDlg*>(modal);
    ASSERT_NE(warning, nullptr);
    const LayoutRegion& slot = files.layout.mainRegions[20];
    EXPECT_EQ(warning->geometry().topLeft(), dlg.mapToGlobal(QPoint(slot.x, slot.y + slot.height)));
    EXPECT_EQ(warning->size(), QSize(test::WARNING_WIDTH, test::WARNING_HEIGHT));
    EXPECT_FALSE(warning->mask().contains(QPoint(1, 1))) << "shaped by the mask";
    EXPECT_TRUE(warning->mask().contains(QPoint(test::WARNING_CUT, 1)));
    // A release over the message ends nothing; the second button cancels.
    QTest::mouseMove(warning, QPoint(100, 40));
    QTest::mouseClick(warning, Qt::LeftButton, {}, QPoint(100, 40));
    endedOnMessage = !warning->isVisible();
    QTest::mouseMove(warning, QPoint(240, 115));
    QTest::mouseClick(warning, Qt::LeftButton, {}, QPoint(240, 115));
  });
  ClickSlot(20);
  EXPECT_FALSE(endedOnMessage);
  EXPECT_EQ(menus.functionMenu(), nullptr);
  EXPECT_FALSE(interaction.functionMenuOpen);
  EXPECT_EQ(menus.state().warningHover, WARNING_SECOND_BUTTON) << "kept for the next dialog";
}

TEST_F(MenuWidgetTest, WarningFirstButtonAndKeysEndTheDialog) {
  SetKeys({2, 2, 3, 1, 4, 6});
  struct Case {
    const char* what;
    std::function<void(WarningDlg*)> answer;
    bool menuOpens;
  };
  const Case cases[] = {
      {"first button",
       [](WarningDlg* w) {
         QTest::mouseMove(w, QPoint(60, 115));
         QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(60, 115));
       },
       true},
      {"Escape", [](WarningDlg* w) { QTest::keyClick(w, Qt::Key_Escape); }, false},
      {"Return", [](WarningDlg* w) { QTest::keyClick(w, Qt::Key_Return); }, true},
  };
  for (const auto& c : cases) {
    menus.closeFunctionMenu();
    WhenModal([&](QWidget* modal) { c.answer(qobject_cast<WarningDlg*>(modal)); });
    ClickSlot(20);
    EXPECT_EQ(menus.functionMenu() != nullptr, c.menuOpens) << c.what;
  }
}

TEST_F(MenuWidgetTest, WarningPaintsTheHoveredButtonFromTheOverPicture) {
  SetKeys({2, 2, 3, 1, 4, 6});
  // The last dialog's hover is kept: the first button shows hovered until the pointer moves.
  menus.state().warningHover = menus.state().warningLastHover = WARNING_FIRST_BUTTON;
  WhenModal([&](QWidget* modal) {
    const QPoint firstButton(22, 102), secondButton(202, 102), elsewhere(150, 140);
    QImage shot = modal->grab().toImage();
    EXPECT_TRUE(Near(shot.pixelColor(firstButton), test::WARNING_OVER_COLOR));
    EXPECT_TRUE(Near(shot.pixelColor(secondButton), test::WARNING_NORMAL_COLOR));
    QTest::mouseMove(modal, QPoint(240, 115));
    shot = modal->grab().toImage();
    EXPECT_TRUE(Near(shot.pixelColor(firstButton), test::WARNING_NORMAL_COLOR));
    EXPECT_TRUE(Near(shot.pixelColor(secondButton), test::WARNING_OVER_COLOR));
    EXPECT_TRUE(Near(shot.pixelColor(elsewhere), test::WARNING_NORMAL_COLOR));
    static_cast<QDialog*>(modal)->reject();
  });
  ClickSlot(20);
}

TEST_F(MenuWidgetTest, MissingPicturesLeaveAUsableMenu) {
  PopupMenus bare{{settings, macros, files.layout, "/nonexistent-skin"}, &dlg};
  const QPoint below = dlg.mapToGlobal(QPoint(0, test::MAIN_HEIGHT));
  bare.openFunctionMenu(20, {below.x(), below.y()});
  CMenuDlg* menu = bare.functionMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->menuGeometry().menuRowHeight, 28);
  QTest::mouseMove(menu, QPoint(20, 2 * 28 + 5));
  QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(20, 2 * 28 + 5));
  EXPECT_EQ(Keys()[3], 3);
}

}  // namespace
}  // namespace tamblo
