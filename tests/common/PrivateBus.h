#pragma once
// A message bus of the test's own (dbus-daemon), so nothing reaches the desktop's session bus.

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace tamblo::test {

class PrivateBus {
 public:
  PrivateBus() {
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) return;
    daemon_.start(daemon, {"--session", "--nofork", "--print-address"});
    if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(START_TIMEOUT_MS)) return;
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateBus() {
    daemon_.kill();
    daemon_.waitForFinished();
  }
  bool ok() const { return !address_.isEmpty(); }
  const QString& address() const { return address_; }

 private:
  static constexpr int START_TIMEOUT_MS = 5000;
  QProcess daemon_;
  QString address_;
};

}  // namespace tamblo::test
