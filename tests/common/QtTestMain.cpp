// gtest main for every widget test: a QApplication on the offscreen platform unless one is
// chosen (the Xvfb wrapper chooses xcb), the program's Song face for Chinese texts, and no
// session bus (libdbus would try to autolaunch one, and leaks a buffer doing so).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

#include "common/QtTsanSuppressions.h"
#include "ui/mainwindow/Fonts.h"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const QString dir = QDir::tempPath() + "/tamblo-test-runtime-" + QString::number(getuid());
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", dir.toLocal8Bit().constData(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  // Destroyed before the program ends, as the sanitizers expect.
  int result = 0;
  {
    QApplication app(argc, argv);
    tamblo::InstallSongFont();
    result = RUN_ALL_TESTS();
  }
  return result;
}
