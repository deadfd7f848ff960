// gtest main for the editor's widget tests: a QApplication on the offscreen platform unless one
// is chosen, alive for every test and destroyed before the program ends.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

#include "ui/mainwindow/Fonts.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#if defined(__SANITIZE_THREAD__)
  // The xcb platform's event thread is not instrumented and is reported on its own.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const QString dir = QDir::tempPath() + "/tamblo-test-runtime-" + QString::number(getuid());
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", dir.toLocal8Bit().constData(), 1);
  }
  // No session bus in a test: without this, libdbus tries to autolaunch one and leaks a buffer.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tamblo::InstallSongFont();
  return RUN_ALL_TESTS();
}
