// The rules dialog: a rule typed or picked, one removed, the fallback chosen; cancel keeps nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ui/apprules/AppRulesDialog.h"

namespace tamblo {
namespace {

QPushButton* Button(QWidget& dialog, const char* text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    if (b->text() == QString::fromUtf8(text)) return b;
  }
  return nullptr;
}

TEST(AppRulesDialogTest, AddsRemovesAndChoosesTheFallback) {
  AppRules start;
  start.set("steam", 3);
  AppRulesDialog dialog(start, {"firefox", "XTerm"}, "");
  auto combos = dialog.findChildren<QComboBox*>();
  ASSERT_EQ(combos.size(), 3);  // application, its configuration, the fallback
  QComboBox* app = combos[0];
  QComboBox* config = combos[1];
  QComboBox* otherwise = combos[2];
  EXPECT_EQ(app->count(), 2) << "the applications with a window open now";

  app->setCurrentIndex(0);  // picked: firefox
  config->setCurrentIndex(1);
  QTest::mouseClick(Button(dialog, "添加"), Qt::LeftButton);
  app->lineEdit()->setText("  org.gnome.Nautilus ");  // typed
  config->setCurrentIndex(4);
  QTest::mouseClick(Button(dialog, "添加"), Qt::LeftButton);
  app->lineEdit()->setText("[Apps]");  // would read back as a section
  QTest::mouseClick(Button(dialog, "添加"), Qt::LeftButton);

  auto* list = dialog.findChild<QListWidget*>();
  ASSERT_EQ(list->count(), 3);
  list->setCurrentRow(0);  // steam
  QTest::mouseClick(Button(dialog, "删除"), Qt::LeftButton);
  otherwise->setCurrentIndex(2);
  QTest::mouseClick(Button(dialog, "确定"), Qt::LeftButton);

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_THAT(dialog.rules().rules,
              ::testing::ElementsAre(AppRule{"firefox", 2}, AppRule{"org.gnome.Nautilus", 5}));
  EXPECT_EQ(dialog.rules().otherwise, 2);
}

TEST(AppRulesDialogTest, SaysWhenTheDesktopCannotTell) {
  AppRulesDialog dialog(AppRules{}, {}, "这个桌面不可用");
  bool said = false;
  for (QLabel* label : dialog.findChildren<QLabel*>())
    said = said || label->text() == QString::fromUtf8("这个桌面不可用");
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace tamblo
