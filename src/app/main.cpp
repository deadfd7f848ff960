// tamblo: the driver program of the Ostrel mouse.
#include <QApplication>

#include "app/AppPaths.h"
#include "app/CTambloApp.h"
#include "app/SingleInstance.h"
#include "ui/mainwindow/Fonts.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tamblo::SingleInstance instance;
  if (!instance.claim()) return 0;                 // the running program shows its window instead
  QApplication::setQuitOnLastWindowClosed(false);  // the program lives on in the tray
  tamblo::InstallSongFont();
  tamblo::CTambloApp app(tamblo::PathsOfThisProgram());
  QObject::connect(&instance, &tamblo::SingleInstance::showRequested, &app, [&app](const QString& token) {
    // Qt's Wayland shell hands this token to the compositor when the window asks to be activated.
    if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toLatin1());
    app.showWindow(false);
  });
  return app.run();
}
