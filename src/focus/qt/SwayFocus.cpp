#include "focus/qt/SwayFocus.h"

#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>

#include "platform/ipc/qt/LocalConnection.h"

namespace tamblo {
namespace {

constexpr std::chrono::milliseconds CONNECT_TIMEOUT{2000};
constexpr std::size_t READ_CHUNK = 16384;

}  // namespace

SwayFocus::SwayFocus(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {}

SwayFocus::~SwayFocus() = default;

bool SwayFocus::start(FocusListener& listener) {
  UnixSocket socket = UnixSocket::Connect(QFile::encodeName(socketPath_).toStdString(), CONNECT_TIMEOUT);
  if (!socket) return false;
  listener_ = &listener;
  connection_ = std::make_unique<LocalConnection>(std::move(socket));
  connect(connection_.get(), &LocalConnection::readyRead, this, &SwayFocus::onReadable);
  connection_->send(EncodeSwayMessage(SWAY_SUBSCRIBE, R"(["window"])"));
  return true;
}

void SwayFocus::onReadable() {
  char chunk[READ_CHUNK];
  const IoResult got = connection_->read(chunk, READ_CHUNK);
  if (got.status == IoStatus::WouldBlock) return;
  if (got.status != IoStatus::Done) {  // sway has ended
    connection_->close();
    return;
  }
  for (const SwayMessage& message : reader_.feed(std::string_view(chunk, got.bytes))) {
    if (message.type != SWAY_WINDOW_EVENT) continue;  // the subscription's own reply
    const QJsonObject event = QJsonDocument::fromJson(QByteArray::fromStdString(message.payload)).object();
    if (event.value("change").toString() != "focus") continue;
    const QJsonObject container = event.value("container").toObject();
    const QJsonObject x11 = container.value("window_properties").toObject();
    FocusedApp app;
    for (const QString& name : {container.value("app_id").toString(), x11.value("class").toString(),
                                x11.value("instance").toString()}) {
      if (!name.isEmpty()) app.names.push_back(name.toStdString());
    }
    app.ours = container.value("pid").toInteger() == getpid();
    listener_->focusChanged(app);
  }
  if (reader_.broken()) connection_->close();
}

}  // namespace tamblo
