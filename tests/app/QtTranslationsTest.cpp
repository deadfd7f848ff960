// Qt's own texts follow the desktop's language: the file dialogs and the message-box buttons.
#include "app/QtTranslations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

namespace tamblo {
namespace {

TEST(QtTranslationsTest, QtsOwnTextsFollowTheLocale) {
  int argc = 1;
  char name[] = "tamblo";
  char* argv[] = {name};
  QCoreApplication application(argc, argv);

  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  ASSERT_TRUE(InstallQtTranslations(application)) << "qt6-translations-l10n installed?";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("取消"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("查找范围："));

  // A language without its own file leaves Qt in English.
  QLocale::setDefault(QLocale(QLocale::Esperanto));
  EXPECT_FALSE(InstallQtTranslations(application));
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace tamblo
