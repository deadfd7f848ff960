#pragma once
// One running program per user. The first start holds a lock file and listens on a local socket,
// both named after "CTambloApp" in the user's runtime folder; a second start finds the lock taken,
// asks the first over the socket to show its window, and ends. The same socket carries the
// requests of `tamblo --status` and friends (remote/RemoteProtocol.h).

#include <QObject>
#include <QString>
#include <memory>

#include "app/ProcessLock.h"
#include "remote/qt/RequestConnections.h"

namespace tamblo {

class RemoteTarget;

inline constexpr const char* SINGLE_INSTANCE_NAME = "CTambloApp";
// "show", optionally followed by a blank and the activation token the second start was launched
// with (XDG_ACTIVATION_TOKEN), which a Wayland compositor wants before it lets the first window
// come to the front.
inline constexpr const char* SHOW_REQUEST = "show\n";
inline constexpr int MAX_ACTIVATION_TOKEN_LENGTH = 256;

class SingleInstance : public QObject, private LineHandler {
  Q_OBJECT

 public:
  // folder: where the lock and the socket live (the user's runtime folder by default).
  explicit SingleInstance(QString folder = DefaultFolder(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // True: this is the first instance, now listening. False: another instance runs and has been
  // asked to show its window (when askToShow).
  bool claim(bool askToShow = true);

  static QString DefaultFolder();
  // The socket a running first instance listens on, in folder.
  static QString SocketPath(const QString& folder = DefaultFolder());

  // Requests other than "show" go to target; until it is set they are answered "not ready".
  void setRemoteTarget(RemoteTarget* target) { target_ = target; }

 signals:
  void showRequested(const QString& activationToken);  // empty when the second start had none

 private:
  std::optional<std::string> onLine(const std::string& line) override;

  QString socketPath_;
  ProcessLock lock_;
  std::unique_ptr<RequestConnections> connections_;  // once listening
  RemoteTarget* target_ = nullptr;
};

}  // namespace tamblo
