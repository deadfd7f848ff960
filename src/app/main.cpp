// tamblo: the driver program of the Ostrel mouse.
#include <malloc.h>

#include <QApplication>
#include <QDBusConnection>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QSessionManager>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppFocus.h"
#include "app/AppPaths.h"
#include "app/CTambloApp.h"
#include "app/CommandLine.h"
#include "app/FontConfigWarmup.h"
#include "app/HeapWarmup.h"
#include "app/QtTranslations.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "remote/dbus/DriverService.h"
#include "remote/qt/RemoteClient.h"
#include "ui/mainwindow/Fonts.h"

namespace {

// Large decoded pictures (a page's parts, a picture that is not a JPEG: 0.3 to 1.5 MB) come and
// go. With a fixed threshold every such block gets a mapping of its own and goes back to the
// system when freed; by default glibc raises the threshold after the first one is freed and keeps
// the next ones in the heap for good.
constexpr int OWN_MAPPING_FROM_BYTES = 256 * 1024;
// The worker threads (device reader, executor, start-up helpers) allocate little: sharing the one
// heap spares each a heap of its own that would keep its pages for the program's life, and lets
// the pages the heap warm-up faults in serve the window thread.
constexpr int HEAPS = 1;
// Qt's style keeps the scroll bars and frames it draws in its pixmap cache, keyed by palette among
// others: controls made anew with palettes of their own add entries nothing looks up again. The
// advanced page's scroll bars draw with steady palettes (SteadyPaletteStyle); this limit bounds
// what other such controls add, and is plenty for what the window's few controls draw.
constexpr int PIXMAP_CACHE_KB = 256;

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM_BYTES);
  mallopt(M_ARENA_MAX, HEAPS);
  const tamblo::AppPaths paths = tamblo::PathsOfThisProgram();
  // Before QApplication, so --help and --version need no display.
  const tamblo::CommandLine line = tamblo::ParseCommandLine(argc, argv);
  if (const int code = tamblo::AnswerWithoutGui(line, paths.programName); code >= 0) return code;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (tamblo::HasRemoteCommand(args)) {  // a request to the running driver: never a window
    QCoreApplication core(argc, argv);
    return tamblo::RunRemoteCommandLine(args, tamblo::SingleInstance::SocketPath());
  }

  tamblo::FontConfigWarmup fontConfig;
  tamblo::HeapWarmup heap;
  QApplication application(argc, argv);
  QPixmapCache::setCacheLimit(PIXMAP_CACHE_KB);
  // Qt frees fontconfig's configuration with the application object: the warm-up has ended by then,
  // also when a second start ends early.
  const auto warmupEnded = qScopeGuard([&fontConfig] { fontConfig.wait(); });
  tamblo::TerminationSignals terminationSignals;
  tamblo::InstallQtTranslations(application);
  tamblo::SingleInstance instance;
  // A second start shows the running program's window; a second start for the tray (autostart
  // and start-on-plug both at login) leaves it as it is.
  if (!instance.claim(!line.startInTray)) return 0;
  QApplication::setQuitOnLastWindowClosed(false);  // the program lives on in the tray
  // Started at login by the autostart entry or on plug by the user unit, never by session restore.
  QObject::connect(&application, &QGuiApplication::saveStateRequest,
                   [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
  fontConfig.wait();
  tamblo::InstallSongFont();
  for (const std::string& failure : tamblo::SeedUserFiles(paths)) {
    std::fprintf(stderr, "%s: cannot create %s\n", paths.programName.c_str(), failure.c_str());
  }
  tamblo::CTambloApp app(paths);
  QObject::connect(&instance, &tamblo::SingleInstance::showRequested, &app, [&app](const QString& token) {
    // Qt's Wayland shell hands this token to the compositor when the window asks to be activated.
    if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toLatin1());
    app.showWindow(false);
  });
  instance.setRemoteTarget(&app.remote());
  // Without a session bus the program works as before, only not reachable there. Connecting to it
  // waits for the bus daemon, which the first frame need not do.
  tamblo::DriverService service(app.remote());
  QObject::connect(&app, &tamblo::CTambloApp::started, &service,
                   [&service] { service.publish(QDBusConnection::sessionBus()); });
  QObject::connect(&app, &tamblo::CTambloApp::recordsChanged, &service, &tamblo::DriverService::refresh);
  tamblo::AppFocus focus(app);  // configurations by the application in front (apps.ini)
  // Ending the event loop runs the close procedure (CTambloApp::run); this also ends a message box
  // that is waiting for an answer.
  QObject::connect(&terminationSignals, &tamblo::TerminationSignals::received, &app,
                   [] { QCoreApplication::exit(0); });
  return app.run(line.startInTray);
}
