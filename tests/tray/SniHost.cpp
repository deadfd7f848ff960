#include "tray/SniHost.h"

#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <cstdio>

namespace tamblo::test {
namespace {
constexpr const char* WATCHER = "org.kde.StatusNotifierWatcher";
constexpr const char* ITEM_INTERFACE = "org.kde.StatusNotifierItem";
constexpr const char* ITEM_PATH = "/StatusNotifierItem";

void Say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}
}  // namespace

SniWatcher::SniWatcher(QDBusConnection bus) : bus_(std::move(bus)) {}

bool SniWatcher::start() {
  if (!bus_.isConnected()) return false;
  if (!bus_.registerObject("/StatusNotifierWatcher", this,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                               QDBusConnection::ExportAllProperties)) {
    return false;
  }
  bus_.connect("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameOwnerChanged",
               this, SLOT(onNameOwnerChanged(QString, QString, QString)));
  return bus_.registerService(WATCHER) &&
         bus_.registerService(QString("org.kde.StatusNotifierHost-%1").arg(getpid()));
}

void SniWatcher::RegisterStatusNotifierItem(const QString& service) {
  // The caller may name itself by object path only; then the item is the sender's own name.
  const QString name = service.startsWith('/') ? message().service() : service;
  if (!items_.contains(name)) items_.append(name);
  Say("registered " + name);
  emit StatusNotifierItemRegistered(name);
}

void SniWatcher::RegisterStatusNotifierHost(const QString&) {
  emit StatusNotifierHostRegistered();
}

void SniWatcher::onNameOwnerChanged(const QString& name, const QString&, const QString& newOwner) {
  if (!newOwner.isEmpty() || !items_.removeOne(name)) return;
  Say("unregistered " + name);
  emit StatusNotifierItemUnregistered(name);
}

bool SniWatcher::activateNewest(const QString& token) {
  if (items_.isEmpty()) return false;
  const QString item = items_.last();
  if (!token.isEmpty()) {
    QDBusMessage provide =
        QDBusMessage::createMethodCall(item, ITEM_PATH, ITEM_INTERFACE, "ProvideXdgActivationToken");
    provide << token;
    bus_.call(provide);
  }
  QDBusMessage activate = QDBusMessage::createMethodCall(item, ITEM_PATH, ITEM_INTERFACE, "Activate");
  activate << 0 << 0;
  return bus_.call(activate).type() == QDBusMessage::ReplyMessage;
}

}  // namespace tamblo::test
