#pragma once
// A StatusNotifierWatcher with a host, as the notification areas of KDE Plasma, GNOME's
// AppIndicator extension or waybar provide, for tests on a private session bus. Items that register
// are remembered until their bus name goes; "activate" clicks the newest one.

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace tamblo::test {

class SniWatcher : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
  Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)

 public:
  explicit SniWatcher(QDBusConnection bus);
  bool start();  // owns the watcher and host names; false when the bus refuses

  QStringList RegisteredStatusNotifierItems() const { return items_; }
  bool IsStatusNotifierHostRegistered() const { return true; }
  int ProtocolVersion() const { return 0; }

  // What a click on the newest item sends: the activation token first, when there is one.
  bool activateNewest(const QString& token);

 public slots:
  void RegisterStatusNotifierItem(const QString& service);
  void RegisterStatusNotifierHost(const QString& service);

 signals:
  void StatusNotifierItemRegistered(const QString& service);
  void StatusNotifierItemUnregistered(const QString& service);
  void StatusNotifierHostRegistered();

 private slots:
  void onNameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

 private:
  QDBusConnection bus_;
  QStringList items_;
};

}  // namespace tamblo::test
