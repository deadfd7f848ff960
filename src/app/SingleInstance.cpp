#include "app/SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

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
      socketPath_(folder + "/" + SINGLE_INSTANCE_NAME) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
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
        const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
        socket.write(token.isEmpty() || token.size() > MAX_ACTIVATION_TOKEN_LENGTH ? QByteArray(SHOW_REQUEST)
                                                                                   : "show " + token + "\n");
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

void SingleInstance::onConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        const QByteArray line = socket->readLine();
        if (line == SHOW_REQUEST) emit showRequested({});
        if (line.startsWith("show ") && line.endsWith('\n')) {
          // Tokens are short printable words; anything else is not passed on.
          const QByteArray token = line.mid(5).chopped(1);
          const bool plain =
              !token.isEmpty() && token.size() <= MAX_ACTIVATION_TOKEN_LENGTH &&
              std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
          emit showRequested(plain ? QString::fromLatin1(token) : QString());
        }
      }
    });
  }
}

}  // namespace tamblo
