#include "remote/dbus/DriverService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>

namespace tamblo {

QString DBusErrorName(RemoteError error) {
  switch (error) {
    case RemoteError::BadValue:
      return QStringLiteral("io.github.tamblo.Driver1.Error.BadValue");
    case RemoteError::Unavailable:
      return QStringLiteral("io.github.tamblo.Driver1.Error.Unavailable");
    case RemoteError::UnknownCommand:
    case RemoteError::Version:
      break;
  }
  return QStringLiteral("io.github.tamblo.Driver1.Error.Failed");
}

DriverService::DriverService(RemoteTarget& target, QObject* parent) : QObject(parent), target_(target) {
  qDBusRegisterMetaType<QList<int>>();
}

DriverService::~DriverService() {
  if (!bus_) return;
  bus_->unregisterObject(DBUS_OBJECT_PATH);
  bus_->unregisterService(DBUS_SERVICE_NAME);
}

bool DriverService::publish(QDBusConnection bus) {
  if (!bus.isConnected()) return false;
  if (!bus.registerObject(DBUS_OBJECT_PATH, this,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)) {
    return false;
  }
  if (!bus.registerService(DBUS_SERVICE_NAME)) {
    bus.unregisterObject(DBUS_OBJECT_PATH);
    return false;
  }
  bus_ = bus;
  announced_ = target_.status();
  return true;
}

QList<int> DriverService::dpiSteps() const {
  const auto steps = target_.status().dpiSteps;
  return QList<int>(steps.begin(), steps.end());
}

void DriverService::refresh() {
  if (!bus_) return;
  const RemoteStatus now = target_.status();
  QVariantMap changed;
  if (announced_) {
    if (now.config != announced_->config) changed.insert("Configuration", now.config);
    if (now.dpiLevel != announced_->dpiLevel) changed.insert("DpiLevel", now.dpiLevel);
    if (now.dpiSteps != announced_->dpiSteps) changed.insert("DpiSteps", QVariant::fromValue(dpiSteps()));
    if (now.ledMode != announced_->ledMode) changed.insert("LedMode", now.ledMode);
    if (now.mouseAttached != announced_->mouseAttached) changed.insert("MouseAttached", now.mouseAttached);
  }
  announced_ = now;
  if (changed.isEmpty()) return;
  QDBusMessage signal =
      QDBusMessage::createSignal(DBUS_OBJECT_PATH, "org.freedesktop.DBus.Properties", "PropertiesChanged");
  signal << QString(DBUS_INTERFACE) << changed << QStringList();
  bus_->send(signal);
}

void DriverService::reply(const RemoteAnswer& answer) {
  if (!answer.ok && calledFromDBus())
    sendErrorReply(DBusErrorName(answer.error), QString::fromStdString(answer.text));
  refresh();  // the change is announced before the reply goes out
}

void DriverService::SelectConfig(int configuration) {
  reply(target_.selectAndApplyConfig(configuration));
}

void DriverService::NextConfig() {
  reply(target_.nextConfig());
}

void DriverService::SetDpiLevel(int level) {
  reply(target_.setDpiLevel(level));
}

}  // namespace tamblo
