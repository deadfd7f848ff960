#include "app/SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include "remote/RemoteTarget.h"

namespace tamblo {
namespace {
constexpr int CONNECT_TIMEOUT_MS = 2000;
constexpr int CLAIM_ATTEMPTS = 3;  // the first instance may be just starting or just ending
}  // namespace

QString SingleInstance::DefaultFolder() {
  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return runtime;
  QString fallback = QDir::tempPath() + "/tamblo-" + QString::number(getuid());
  QDir().mkpath(fallback);
  QFile::setPermissions(fallback, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return fallback;
}

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent),
      lockPath_(folder + "/" + SINGLE_INSTANCE_NAME + ".lock"),
      socketPath_(SocketPath(folder)) {}

QString SingleInstance::SocketPath(const QString& folder) {
  return folder + "/" + SINGLE_INSTANCE_NAME;
}

SingleInstance::~SingleInstance() {
  server_.close();
  if (lock_) lock_->unlock();
}

bool SingleInstance::claim(bool askToShow) {
  for (int attempt = 0; attempt < CLAIM_ATTEMPTS; ++attempt) {
    auto lock = std::make_unique<QLockFile>(lockPath_);
    // A lock left by a killed process is taken over (QLockFile checks the holder's pid).
    if (lock->tryLock(0)) {
      lock_ = std::move(lock);
      QLocalServer::removeServer(socketPath_);  // a killed instance leaves its socket behind
      server_.setSocketOptions(QLocalServer::UserAccessOption);
      server_.listen(socketPath_);
      return true;
    }
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(CONNECT_TIMEOUT_MS)) {
      if (askToShow) {
        socket.write(SHOW_REQUEST);
        socket.waitForBytesWritten(CONNECT_TIMEOUT_MS);
      }
      socket.disconnectFromServer();
      return false;
    }
    // Lock held but nobody listens yet (or any more): look again shortly.
    QThread::msleep(100);
  }
  return false;
}

std::optional<std::string> SingleInstance::onLine(const std::string& line) {
  if (line + "\n" == SHOW_REQUEST) {
    emit showRequested();
    return std::nullopt;
  }
  if (!target_) return FormatAnswer(Refused(RemoteError::Unavailable, "the driver is still starting"));
  return AnswerRequestLine(line, *target_);
}

}  // namespace tamblo
