// Test helper: claims the single-instance lock in the folder given, prints "first" or "second",
// and, when first, prints "show" (and the activation token passed on, if any) for every show
// request until stdin closes.
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>

#include "app/SingleInstance.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  tamblo::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
  if (!instance.claim()) {
    std::printf("second\n");
    return 0;
  }
  std::printf("first\n");
  std::fflush(stdout);
  QObject::connect(&instance, &tamblo::SingleInstance::showRequested, [](const QString& token) {
    std::printf("show%s%s\n", token.isEmpty() ? "" : " ", token.toUtf8().constData());
    std::fflush(stdout);
  });
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[64];
    if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) app.quit();
  });
  return app.exec();
}
