#pragma once
// SIGTERM (logout, shutdown, systemctl stop), SIGINT (Ctrl+C) and SIGHUP (the terminal gone) end
// the program the orderly way. The handler only writes the signal's number into a pipe; the event
// loop reads it and emits received(), so the close procedure never runs inside a signal handler.

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace tamblo {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; one object per process.
  explicit TerminationSignals(QObject* parent = nullptr);
  // Restores the default handlers.
  ~TerminationSignals() override;

  bool installed() const { return notifier_ != nullptr; }

 signals:
  void received(int signalNumber);

 private:
  void onReadable();

  int readFd_ = -1;
  int writeFd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tamblo
