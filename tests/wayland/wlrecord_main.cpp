// tamblo-wlrecord: records from the keys typed into its own window on a Wayland compositor, as the
// driver does there, and prints each one ("down 65", "up 65"). Prints "ready inhibit=<0|1>" once its
// window has the keyboard and recording runs. Ends after the number of keys given (0: no limit), or
// after a while.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/QtTsanSuppressions.h"
#include "platform/keysource/FocusKeySource.h"
#include "platform/wayland/QtWayland.h"
#include "platform/wayland/WaylandKeyboard.h"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

namespace {

constexpr int GIVE_UP_MS = 60000;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int wanted = argc > 1 ? std::atoi(argv[1]) : 1;
  std::shared_ptr<tamblo::WaylandKeyboard> keyboard =
      tamblo::WaylandKeyboard::create(tamblo::QtWaylandDisplay());
  if (!keyboard) {
    std::puts("no wayland seat");
    return 2;
  }
  const bool canInhibit = keyboard->canInhibitShortcuts();
  tamblo::FocusKeySource source(
      keyboard, canInhibit ? std::make_unique<tamblo::WaylandShortcutInhibitor>(keyboard) : nullptr);
  QLineEdit window;
  window.resize(300, 100);
  window.show();

  int got = 0;
  auto record = [&](const tamblo::KeyEvent& key) {
    std::printf("%s %d\n", key.down ? "down" : "up", key.vk);
    std::fflush(stdout);
    if (++got == wanted) QCoreApplication::quit();
  };
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* focused) {
    if (focused == nullptr || source.active()) return;
    std::string whyNot;
    source.start(record, whyNot);
    std::printf("ready inhibit=%d\n", canInhibit ? 1 : 0);
    std::fflush(stdout);
  });
  QTimer::singleShot(GIVE_UP_MS, [] { QCoreApplication::exit(1); });
  return QApplication::exec();
}
