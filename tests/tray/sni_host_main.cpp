// tamblo-sni-host: a notification area over D-Bus for tests, on the session bus of the environment.
// Prints "ready", then "registered NAME" / "unregistered NAME" as tray icons come and go. Reads
// commands, one a line: "activate [TOKEN]" clicks the newest icon (answers "activated" or
// "no item"), "quit".
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <string>

#include "common/QtTsanSuppressions.h"
#include "tray/SniHost.h"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  tamblo::test::SniWatcher watcher(QDBusConnection::sessionBus());
  if (!watcher.start()) {
    std::fprintf(stderr, "tamblo-sni-host: cannot own the watcher's name on the session bus\n");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  std::string pending;
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
    char buffer[512];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
      input.setEnabled(false);
      QCoreApplication::quit();
      return;
    }
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      const QStringList words =
          QString::fromStdString(pending.substr(0, end)).trimmed().split(' ', Qt::SkipEmptyParts);
      pending.erase(0, end + 1);
      if (words.isEmpty()) continue;
      if (words[0] == "quit") QCoreApplication::quit();
      if (words[0] == "activate") {
        std::printf("%s\n", watcher.activateNewest(words.value(1)) ? "activated" : "no item");
        std::fflush(stdout);
      }
    }
  });
  return QCoreApplication::exec();
}
