#include "focus/qt/SwayFocus.h"

#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tamblo {
namespace {

constexpr int CONNECT_TIMEOUT_MS = 2000;
constexpr qint64 READ_CHUNK = 16384;

}  // namespace

SwayFocus::SwayFocus(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {}

bool SwayFocus::start(FocusListener& listener) {
  socket_.connectToServer(socketPath_);
  if (!socket_.waitForConnected(CONNECT_TIMEOUT_MS)) return false;
  listener_ = &listener;
  connect(&socket_, &QLocalSocket::readyRead, this, &SwayFocus::onReadable);
  const std::string subscribe = EncodeSwayMessage(SWAY_SUBSCRIBE, R"(["window"])");
  socket_.write(subscribe.data(), static_cast<qint64>(subscribe.size()));
  return true;
}

void SwayFocus::onReadable() {
  char chunk[READ_CHUNK];
  while (socket_.bytesAvailable() > 0) {
    const qint64 got = socket_.read(chunk, READ_CHUNK);
    if (got <= 0) return;
    for (const SwayMessage& message : reader_.feed(std::string_view(chunk, static_cast<std::size_t>(got)))) {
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
    if (reader_.broken()) {
      socket_.abort();
      return;
    }
  }
}

}  // namespace tamblo
