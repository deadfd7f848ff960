#include "remote/qt/RequestConnections.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <memory>

#include "platform/ipc/qt/LocalConnection.h"
#include "remote/LineReader.h"
#include "remote/RemoteProtocol.h"

namespace tamblo {
namespace {
// Read this much at a time, so unread bytes wait in the kernel, not in our memory.
constexpr std::size_t READ_CHUNK = 4096;
// A connection that cannot be taken (no descriptors left) stays waiting; look again after this
// rather than at once and forever.
constexpr std::chrono::milliseconds ACCEPT_RETRY{500};

void Drop(LocalConnection* connection) {
  connection->close();
  connection->deleteLater();
}
}  // namespace

RequestConnections::RequestConnections(UnixListener listener, LineHandler& handler, QObject* parent)
    : QObject(parent), listener_(std::move(listener)), handler_(handler) {
  if (!listener_.listening()) return;
  incoming_ = std::make_unique<QSocketNotifier>(listener_.fd(), QSocketNotifier::Read);
  connect(incoming_.get(), &QSocketNotifier::activated, this, &RequestConnections::onNewConnection);
}

RequestConnections::~RequestConnections() {
  incoming_.reset();  // before the listener's descriptor closes
}

void RequestConnections::onNewConnection() {
  int error = 0;
  while (UnixSocket socket = listener_.accept(&error)) {
    if (held_ >= MAX_HELD_CONNECTIONS) continue;  // closed as it goes out of scope
    adopt(std::move(socket));
  }
  if (error == EAGAIN || error == EWOULDBLOCK) return;
  incoming_->setEnabled(false);
  QTimer::singleShot(ACCEPT_RETRY, this, [this] { incoming_->setEnabled(true); });
}

void RequestConnections::adopt(UnixSocket socket) {
  ++held_;
  auto* connection = new LocalConnection(std::move(socket), this);
  connect(connection, &QObject::destroyed, this, [this] { --held_; });
  auto reader = std::make_shared<LineReader>(MAX_LINE_BYTES);
  auto* idle = new QTimer(connection);
  idle->setSingleShot(true);
  idle->start(IDLE_TIMEOUT);
  connect(idle, &QTimer::timeout, connection, [connection] { Drop(connection); });
  connect(connection, &LocalConnection::readyRead, this, [this, connection, reader, idle] {
    char chunk[READ_CHUNK];
    const IoResult got = connection->read(chunk, READ_CHUNK);
    if (got.status == IoStatus::WouldBlock) return;
    if (got.status != IoStatus::Done) {  // the client is done, or gone
      Drop(connection);
      return;
    }
    QPointer<LocalConnection> alive(connection);
    for (const std::string& line : reader->feed(std::string_view(chunk, got.bytes))) {
      idle->start(IDLE_TIMEOUT);
      // The handler may run a nested event loop (a message box while applying), in which the
      // connection may time out.
      const auto reply = handler_.onLine(line);
      if (!alive || !alive->isOpen()) return;
      if (reply && !alive->send(*reply)) {
        Drop(alive);
        return;
      }
    }
    if (reader->overlong()) Drop(connection);
  });
}

}  // namespace tamblo
