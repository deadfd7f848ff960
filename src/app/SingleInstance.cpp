#include "app/SingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "platform/ipc/UnixListener.h"

#include "remote/RemoteTarget.h"

namespace tamblo {
namespace {
constexpr std::chrono::milliseconds CONNECT_TIMEOUT{2000};
constexpr std::string_view SHOW_WORD = "show";  // SHOW_REQUEST without its newline
constexpr int CLAIM_ATTEMPTS = 3;               // the first instance may be just starting or just ending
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
      socketPath_(SocketPath(folder)),
      lock_(QFile::encodeName(folder + "/" + SINGLE_INSTANCE_NAME + ".lock").toStdString()) {}

QString SingleInstance::SocketPath(const QString& folder) {
  return folder + "/" + SINGLE_INSTANCE_NAME;
}

SingleInstance::~SingleInstance() {
  connections_.reset();  // stops listening and removes the socket file
  lock_.unlock();
}

bool SingleInstance::claim(bool askToShow) {
  for (int attempt = 0; attempt < CLAIM_ATTEMPTS; ++attempt) {
    // A killed process holds no lock: the kernel releases it with the process.
    if (lock_.tryLock()) {
      const std::string path = QFile::encodeName(socketPath_).toStdString();
      ::unlink(path.c_str());  // a killed instance leaves its socket behind
      std::string error;
      UnixListener listener = UnixListener::Listen(path, &error);
      // The window works without it; only second starts and remote commands cannot reach it.
      if (!listener.listening())
        std::fprintf(stderr, "tamblo: cannot listen for other starts: %s\n", error.c_str());
      LineHandler& handler = *this;
      connections_ = std::make_unique<RequestConnections>(std::move(listener), handler);
      return true;
    }
    UnixSocket socket = UnixSocket::Connect(QFile::encodeName(socketPath_).toStdString(), CONNECT_TIMEOUT);
    if (socket) {
      if (askToShow) {
        const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
        const QByteArray request = token.isEmpty() || token.size() > MAX_ACTIVATION_TOKEN_LENGTH
                                       ? QByteArray(SHOW_REQUEST)
                                       : "show " + token + "\n";
        socket.writeAll(std::string_view(request.constData(), static_cast<std::size_t>(request.size())),
                        std::chrono::steady_clock::now() + CONNECT_TIMEOUT);
      }
      return false;
    }
    // Lock held but nobody listens yet (or any more): look again shortly.
    QThread::msleep(100);
  }
  return false;
}

std::optional<std::string> SingleInstance::onLine(const std::string& line) {
  // A second start: "show", or "show TOKEN" with the activation token it was started with.
  const std::string_view show = SHOW_WORD;
  if (line == show || (line.starts_with(show) && line.size() > show.size() && line[show.size()] == ' ')) {
    const std::string_view token =
        line.size() > show.size() ? std::string_view(line).substr(show.size() + 1) : "";
    // Tokens are short printable words; anything else is not passed on.
    const bool plain = !token.empty() && token.size() <= MAX_ACTIVATION_TOKEN_LENGTH &&
                       std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
    emit showRequested(plain ? QString::fromLatin1(token.data(), static_cast<qsizetype>(token.size()))
                             : QString());
    return std::nullopt;
  }
  if (!target_) return FormatAnswer(Refused(RemoteError::Unavailable, "the driver is still starting"));
  return AnswerRequestLine(line, *target_);
}

}  // namespace tamblo
