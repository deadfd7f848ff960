// Power events on a private system bus: fake logind and UPower services send the signals a real
// suspend, resume or switch between mains and battery would.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "app/PowerEvents.h"

namespace tamblo {
namespace {

class PrivateSystemBus {
 public:
  PrivateSystemBus() {
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) return;
    daemon_.start(daemon, {"--session", "--nofork", "--print-address"});
    if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(5000)) return;
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateSystemBus() {
    QDBusConnection::disconnectFromBus(FAKE_SERVICES);
    daemon_.kill();
    daemon_.waitForFinished();
  }
  const QString& address() const { return address_; }
  static constexpr const char* FAKE_SERVICES = "fake-power-services";

 private:
  QProcess daemon_;
  QString address_;
};

void Emit(QDBusConnection& bus, const char* path, const char* interfaceName, const char* name,
          const QVariantList& args) {
  QDBusMessage signal = QDBusMessage::createSignal(path, interfaceName, name);
  signal.setArguments(args);
  ASSERT_TRUE(bus.send(signal));
}

void UPowerChanged(QDBusConnection& bus, const char* property) {
  Emit(bus, "/org/freedesktop/UPower", "org.freedesktop.DBus.Properties", "PropertiesChanged",
       {QString("org.freedesktop.UPower"), QVariantMap{{property, true}}, QStringList()});
}

void PrepareForSleep(QDBusConnection& bus, bool sleeping) {
  Emit(bus, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", {sleeping});
}

TEST(PowerEventsTest, SleepResumeAndPowerSourceChangesEachReApplyTheSettings) {
  PrivateSystemBus system;
  if (system.address().isEmpty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
  setenv("DBUS_SYSTEM_BUS_ADDRESS", system.address().toUtf8().constData(), 1);
  QDBusConnection services = QDBusConnection::connectToBus(system.address(), PrivateSystemBus::FAKE_SERVICES);
  ASSERT_TRUE(services.registerService("org.freedesktop.login1"));
  ASSERT_TRUE(services.registerService("org.freedesktop.UPower"));

  PowerEvents events;
  ASSERT_TRUE(events.listening());
  QSignalSpy spy(&events, &PowerEvents::powerEvent);
  // One sender's signals arrive in order, so a count reached after a wanted event also proves
  // that the unwanted one before it was ignored.
  struct Step {
    const char* what;
    std::function<void()> send;
    int eventsAfter;
  };
  const Step steps[] = {
      {"lid closed (not a power event)", [&] { UPowerChanged(services, "LidIsClosed"); }, 0},
      {"mains to battery", [&] { UPowerChanged(services, "OnBattery"); }, 1},
      {"before sleep", [&] { PrepareForSleep(services, true); }, 2},
      {"after resume", [&] { PrepareForSleep(services, false); }, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.send();
    if (step.eventsAfter > 0) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return spy.count() >= step.eventsAfter; }, 5000));
    }
    EXPECT_EQ(spy.count(), step.eventsAfter);
  }
}

}  // namespace
}  // namespace tamblo

// Qt's D-Bus thread hands messages over through Qt's own queue and libdbus's locks, which are not
// instrumented: calls from those libraries are left out of ThreadSanitizer reports.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libQt6Core.so.6\n"
         "called_from_lib:libQt6DBus.so.6\n"
         "called_from_lib:libdbus-1.so.3\n";
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  int result = 0;
  {
    QCoreApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
