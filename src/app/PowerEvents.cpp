#include "app/PowerEvents.h"

#include <QDBusConnection>

namespace tamblo {

PowerEvents::PowerEvents(QObject* parent) : QObject(parent) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return;
  listening_ =
      bus.connect("org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                  "PrepareForSleep", this, SLOT(onPrepareForSleep(bool)));
}

void PowerEvents::onPrepareForSleep(bool) {
  emit powerEvent();
}

}  // namespace tamblo
