// tamblo: the driver program of the Ostrel mouse.
#include <QApplication>

#include "app/AppPaths.h"
#include "app/CTambloApp.h"
#include "app/QtTranslations.h"
#include "app/SingleInstance.h"
#include "ui/mainwindow/Fonts.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tamblo::InstallQtTranslations(application);
  tamblo::SingleInstance instance;
  if (!instance.claim()) return 0;                 // the running program shows its window instead
  QApplication::setQuitOnLastWindowClosed(false);  // the program lives on in the tray
  tamblo::InstallSongFont();
  tamblo::CTambloApp app(tamblo::PathsOfThisProgram());
  QObject::connect(&instance, &tamblo::SingleInstance::showRequested, &app,
                   [&app] { app.showWindow(false); });
  return app.run();
}
