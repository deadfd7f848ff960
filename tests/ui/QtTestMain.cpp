// gtest main for widget tests: a QApplication on the offscreen platform unless one is chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "ui/QtTsanSuppressions.h"
#include "ui/mainwindow/Fonts.h"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    QString dir = QDir::tempPath() + "/tamblo-test-runtime-" + QString::number(getuid());
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", dir.toLocal8Bit().constData(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tamblo::InstallSongFont();
  return RUN_ALL_TESTS();
}
