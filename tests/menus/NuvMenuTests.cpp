// The owner-drawn menus: their entries, what they look like on screen, and the commands they
// return. Pixels are read from grabs of the shown menus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <vector>

#include "ui/menus/CNuvMenu.h"
#include "ui/menus/MenuResources.h"
#include "ui/menus/NuvMenuStyle.h"

namespace tamblo {
namespace {

const QColor ITEM_FILL(0, 120, 153);

// Shows `menu`, lets `prepare` pick its state, and grabs it.
QImage ShowAndGrab(
    QMenu* menu, const std::function<void()>& prepare = [] {}) {
  menu->popup(QPoint(20, 20));
  EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
  prepare();
  return menu->grab().toImage();
}

TEST(NuvMenu, TrayMenuItemsAreDrawnOurWay) {
  // As the tray icon takes it: the shown menu owns its tree.
  std::unique_ptr<QMenu> tray = CreateOwnerDrawnMenu(TRAY_MENU_RESOURCE);
  QMenu* shown = tray.get();
  const auto* tree = shown->findChild<CNuvMenu*>();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->entries().used().size(), 3u);
  const QList<QAction*> items = shown->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), QString("显示界面   "));
  EXPECT_EQ(items[0]->data().toInt(), CMD_TRAY_SHOW);
  EXPECT_EQ(items[1]->text(), QString("退出驱动"));
  EXPECT_EQ(items[1]->data().toInt(), CMD_TRAY_EXIT);

  const QImage shot = ShowAndGrab(shown, [&] { shown->setActiveAction(items[0]); });
  const QRect selected = shown->actionGeometry(items[0]);
  const QRect plain = shown->actionGeometry(items[1]);
  EXPECT_EQ(selected.height(), 20);
  EXPECT_EQ(plain.height(), 20);
  EXPECT_EQ(selected.width(), 56 + MENU_CHECK_SPACE) << "the widest item, 7 characters";

  EXPECT_EQ(shot.pixelColor(plain.left() + 3, plain.top() + 2), ITEM_FILL) << "unselected: teal";
  EXPECT_EQ(shot.pixelColor(selected.left() + 3, selected.top()), QColor(Qt::black)) << "outline";
  EXPECT_EQ(shot.pixelColor(selected.left(), selected.top() + 10), QColor(Qt::black));
  for (int row = 0; row < 18; ++row)  // blue at the top, green rising by 14 per row
    EXPECT_EQ(shot.pixelColor(selected.left() + 3, selected.top() + 1 + row), QColor(0, 14 * row, 255))
        << row;
  // The white text begins 10 pixels in.
  bool white = false;
  for (int x = selected.left() + 10; x < selected.left() + 30 && !white; ++x)
    for (int y = selected.top() + 2; y < selected.bottom() - 1 && !white; ++y)
      white = shot.pixelColor(x, y) == QColor(Qt::white);
  EXPECT_TRUE(white);
  shown->close();
}

// Presses keys, one at a time, in whichever pop-up is open then.
void PressInPopups(std::vector<Qt::Key> keys) {
  QTimer::singleShot(10, [keys] {
    for (Qt::Key key : keys) {
      QWidget* popup = QApplication::activePopupWidget();
      ASSERT_NE(popup, nullptr);
      QTest::keyClick(popup, key);
    }
  });
}

TEST(NuvMenu, StepContextMenuReturnsTheChosenCommand) {
  auto steps = CNuvMenu::Load(STEP_CONTEXT_MENU_RESOURCE);
  const auto entries = steps->entries().used();
  ASSERT_EQ(entries.size(), 23u);
  EXPECT_EQ(entries[0], (MenuItemEntry{u"MENU_CN", SUB_MENU_COMMAND}));
  EXPECT_EQ(entries[1], (MenuItemEntry{u"选项前添加    ", SUB_MENU_COMMAND}));
  EXPECT_EQ(entries[3], (MenuItemEntry{u"按下  ", CMD_BEFORE_LEFT_PRESS}));
  EXPECT_EQ(entries[21], (MenuItemEntry{u"修改延迟", CMD_STEP_EDIT_DELAY}));
  EXPECT_EQ(entries[22], (MenuItemEntry{u"删除此项", CMD_STEP_DELETE}));

  struct Case {
    const char* what;
    std::vector<Qt::Key> keys;
    int32_t command;
  };
  const Case cases[] = {
      {"修改延迟", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, CMD_STEP_EDIT_DELAY},
      {"选项后添加 › 右键 › 释放",
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return},
       CMD_AFTER_RIGHT_RELEASE},
      {"选项前添加 › 左键 › 按下",
       {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return},
       CMD_BEFORE_LEFT_PRESS},
      {"dismissed", {Qt::Key_Escape}, 0},
  };
  for (const auto& c : cases) {
    PressInPopups(c.keys);
    EXPECT_EQ(steps->track(QPoint(30, 30)), c.command) << c.what;
  }
}

TEST(NuvMenu, SeparatorShowsOnlyItsFrame) {
  CNuvMenu tree;
  QMenu* shown = tree.addMenu("top");
  shown->addAction("一二三四五六")->setData(1);
  QAction* separator = shown->addSeparator();
  shown->addAction("二")->setData(2);
  tree.ChangeToOwnerDraw(&tree);
  EXPECT_EQ(tree.entries().used()[2].commandId, SEPARATOR_COMMAND);

  const QImage shot = ShowAndGrab(shown);
  const QRect line = shown->actionGeometry(separator);
  EXPECT_EQ(line.height(), 1);
  EXPECT_EQ(shot.pixelColor(line.left() + 5, line.top()), ITEM_FILL) << "nothing left of the frame";
  // One pixel high: the bottom line, drawn last, covers the top one.
  EXPECT_EQ(shot.pixelColor(line.left() + SEPARATOR_FRAME_INDENT + 2, line.top()), QColor(0, 0, 255));
  shown->close();
}

TEST(NuvMenu, ItemsPastTheTableAreStillShown) {
  CNuvMenu tree;
  QMenu* shown = tree.addMenu("top");
  for (int i = 0; i < MAX_MENU_ITEMS + 2; ++i) shown->addAction(QString("item %1").arg(i))->setData(i + 1);
  tree.ChangeToOwnerDraw(&tree);
  EXPECT_EQ(tree.entries().used().size(), static_cast<size_t>(MAX_MENU_ITEMS));
  QAction* last = shown->actions().last();
  EXPECT_EQ(MenuEntryOf(last), nullptr);

  const QImage shot = ShowAndGrab(shown);
  const QRect r = shown->actionGeometry(last);
  EXPECT_EQ(r.height(), 20);
  EXPECT_EQ(shot.pixelColor(r.left() + 3, r.top() + 2), ITEM_FILL);
  shown->close();
}

}  // namespace
}  // namespace tamblo
