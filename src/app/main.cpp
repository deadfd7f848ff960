// tamblo: the driver program of the Ostrel mouse.
#include <QApplication>
#include <QDBusConnection>
#include <string>
#include <vector>

#include "app/AppFocus.h"
#include "app/AppPaths.h"
#include "app/CTambloApp.h"
#include "app/SingleInstance.h"
#include "remote/dbus/DriverService.h"
#include "remote/qt/RemoteClient.h"
#include "ui/mainwindow/Fonts.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (tamblo::HasRemoteCommand(args)) {  // a request to the running driver: never a window
    QCoreApplication core(argc, argv);
    return tamblo::RunRemoteCommandLine(args, tamblo::SingleInstance::SocketPath());
  }
  QApplication application(argc, argv);
  tamblo::SingleInstance instance;
  if (!instance.claim()) return 0;                 // the running program shows its window instead
  QApplication::setQuitOnLastWindowClosed(false);  // the program lives on in the tray
  tamblo::InstallSongFont();
  tamblo::CTambloApp app(tamblo::PathsOfThisProgram());
  QObject::connect(&instance, &tamblo::SingleInstance::showRequested, &app,
                   [&app] { app.showWindow(false); });
  instance.setRemoteTarget(&app.remote());
  // Without a session bus the program works as before, only not reachable there.
  tamblo::DriverService service(app.remote());
  service.publish(QDBusConnection::sessionBus());
  QObject::connect(&app, &tamblo::CTambloApp::recordsChanged, &service, &tamblo::DriverService::refresh);
  tamblo::AppFocus focus(app);  // configurations by the application in front (apps.ini)
  return app.run();
}
