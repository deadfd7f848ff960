// tamblo: the driver program of the Ostrel mouse.
#include <malloc.h>

#include <QApplication>

#include "app/AppPaths.h"
#include "app/CTambloApp.h"
#include "app/SingleInstance.h"
#include "ui/mainwindow/Fonts.h"

namespace {

// Decoded skin pictures (about 2 MB each) come and go with the pages. With a fixed threshold every
// such block gets a mapping of its own and goes back to the system when freed; by default glibc
// raises the threshold after the first one is freed and keeps the next ones in the heap for good.
constexpr int OWN_MAPPING_FROM_BYTES = 256 * 1024;

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM_BYTES);
  QApplication application(argc, argv);
  tamblo::SingleInstance instance;
  if (!instance.claim()) return 0;                 // the running program shows its window instead
  QApplication::setQuitOnLastWindowClosed(false);  // the program lives on in the tray
  tamblo::InstallSongFont();
  tamblo::CTambloApp app(tamblo::PathsOfThisProgram());
  QObject::connect(&instance, &tamblo::SingleInstance::showRequested, &app,
                   [&app] { app.showWindow(false); });
  return app.run();
}
