#pragma once
// SIGTERM (logout, shutdown, systemctl stop), SIGINT (Ctrl+C) and SIGHUP (the terminal gone) end
// the program the orderly way; SIGINT and SIGHUP only when they were not ignored at start (nohup). The
// handler only writes the signal's number into a pipe; the event loop reads it and emits received(), so the
// close procedure never runs inside a signal handler.

#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <vector>

namespace tamblo {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; one object per process.
  explicit TerminationSignals(QObject* parent = nullptr);
  // Restores the default handlers.
  ~TerminationSignals() override;

 signals:
  void received(int signalNumber);

 private:
  void onReadable();

  int readFd_ = -1;
  int writeFd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::vector<int> installed_;  // the signals whose handler is ours
};

}  // namespace tamblo
