#pragma once
// The running program on the session bus, for desktop widgets and shortcuts: the same operations
// as `tamblo --config N` and friends, and the current configuration and DPI level as properties
// that announce their changes (org.freedesktop.DBus.Properties.PropertiesChanged).
// The interface is described in io.github.tamblo.Driver1.xml beside this file.

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "remote/RemoteTarget.h"

namespace tamblo {

inline constexpr const char* DBUS_SERVICE_NAME = "io.github.tamblo.Driver";
inline constexpr const char* DBUS_OBJECT_PATH = "/io/github/tamblo/Driver";
inline constexpr const char* DBUS_INTERFACE = "io.github.tamblo.Driver1";

class DriverService : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.github.tamblo.Driver1")
  Q_PROPERTY(int Configuration READ configuration)
  Q_PROPERTY(int DpiLevel READ dpiLevel)
  Q_PROPERTY(QList<int> DpiSteps READ dpiSteps)
  Q_PROPERTY(int LedMode READ ledMode)
  Q_PROPERTY(bool MouseAttached READ mouseAttached)

 public:
  explicit DriverService(RemoteTarget& target, QObject* parent = nullptr);
  ~DriverService() override;

  // Registers the object and asks for the name on bus. False (and nothing registered) when the
  // bus is not there or another driver holds the name.
  bool publish(QDBusConnection bus);

  // The program's state may have changed (it repaints): announces the properties that did.
  void refresh();

  int configuration() const { return target_.status().config; }
  int dpiLevel() const { return target_.status().dpiLevel; }
  QList<int> dpiSteps() const;
  int ledMode() const { return target_.status().ledMode; }
  bool mouseAttached() const { return target_.status().mouseAttached; }

 public slots:
  void SelectConfig(int configuration);
  void NextConfig();
  void SetDpiLevel(int level);

 private:
  void reply(const RemoteAnswer& answer);

  RemoteTarget& target_;
  std::optional<QDBusConnection> bus_;
  std::optional<RemoteStatus> announced_;
};

// The D-Bus error name for an answer that is not ok.
QString DBusErrorName(RemoteError error);

}  // namespace tamblo
