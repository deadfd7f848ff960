#include "app/PowerEvents.h"

#include <QDBusConnection>

namespace tamblo {
namespace {
constexpr QLatin1StringView ON_BATTERY("OnBattery");
}  // namespace

PowerEvents::PowerEvents(QObject* parent) : QObject(parent) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return;
  listening_ =
      bus.connect("org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                  "PrepareForSleep", this, SLOT(onPrepareForSleep(bool)));
  bus.connect("org.freedesktop.UPower", "/org/freedesktop/UPower", "org.freedesktop.DBus.Properties",
              "PropertiesChanged", this, SLOT(onUPowerPropertiesChanged(QString, QVariantMap, QStringList)));
}

void PowerEvents::onPrepareForSleep(bool) {
  emit powerEvent();
}

void PowerEvents::onUPowerPropertiesChanged(const QString&, const QVariantMap& changed,
                                            const QStringList& invalidated) {
  // Only the power source counts; UPower also reports the lid and other properties here.
  if (changed.contains(ON_BATTERY) || invalidated.contains(ON_BATTERY)) emit powerEvent();
}

}  // namespace tamblo
