#include "app/TrayKind.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QVariant>

namespace tamblo {
namespace {
constexpr const char* WATCHER_SERVICE = "org.kde.StatusNotifierWatcher";
constexpr const char* WATCHER_PATH = "/StatusNotifierWatcher";
}  // namespace

bool StatusNotifierHostPresent() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) return false;
  if (!bus.interface()->isServiceRegistered(QString::fromLatin1(WATCHER_SERVICE))) return false;
  QDBusInterface watcher(QString::fromLatin1(WATCHER_SERVICE), QString::fromLatin1(WATCHER_PATH),
                         QString::fromLatin1(WATCHER_SERVICE), bus);
  return watcher.property("IsStatusNotifierHostRegistered").toBool();
}

}  // namespace tamblo
