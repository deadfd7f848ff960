#include "remote/qt/RequestConnections.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "remote/LineReader.h"
#include "remote/RemoteProtocol.h"

namespace tamblo {
namespace {
// Qt's own buffer stays this small too, so unread bytes wait in the kernel, not in our memory.
constexpr qint64 READ_CHUNK = 4096;

void Drop(QLocalSocket* socket) {
  socket->abort();
  socket->deleteLater();
}
}  // namespace

RequestConnections::RequestConnections(QLocalServer& server, LineHandler& handler, QObject* parent)
    : QObject(parent), server_(server), handler_(handler) {
  connect(&server_, &QLocalServer::newConnection, this, &RequestConnections::onNewConnection);
}

void RequestConnections::onNewConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    if (held_ >= MAX_HELD_CONNECTIONS) {
      Drop(socket);
      continue;
    }
    adopt(socket);
  }
}

void RequestConnections::adopt(QLocalSocket* socket) {
  ++held_;
  connect(socket, &QObject::destroyed, this, [this] { --held_; });
  socket->setReadBufferSize(READ_CHUNK);
  auto reader = std::make_shared<LineReader>(MAX_LINE_BYTES);
  auto* idle = new QTimer(socket);
  idle->setSingleShot(true);
  idle->start(IDLE_TIMEOUT);
  connect(idle, &QTimer::timeout, socket, [socket] { Drop(socket); });
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader, idle] {
    QPointer<QLocalSocket> alive(socket);
    char chunk[READ_CHUNK];
    while (alive && alive->state() == QLocalSocket::ConnectedState && alive->bytesAvailable() > 0) {
      const qint64 got = alive->read(chunk, READ_CHUNK);
      if (got <= 0) break;
      for (const std::string& line : reader->feed(std::string_view(chunk, static_cast<std::size_t>(got)))) {
        idle->start(IDLE_TIMEOUT);
        // The handler may run a nested event loop (a message box while applying).
        const auto reply = handler_.onLine(line);
        if (!alive) return;
        if (reply) alive->write(reply->data(), static_cast<qint64>(reply->size()));
      }
      if (reader->overlong()) {
        Drop(alive);
        return;
      }
    }
  });
}

}  // namespace tamblo
