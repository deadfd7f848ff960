// The session-bus service on a private bus, against a recording stand-in for the program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "common/PrivateBus.h"
#include "common/QtTsanSuppressions.h"
#include "remote/dbus/DriverService.h"

namespace tamblo {
namespace {

// The test's connections, closed before the bus goes.
class PrivateBus : public test::PrivateBus {
 public:
  ~PrivateBus() {
    for (const char* name : {SERVICE, CLIENT, OTHER}) QDBusConnection::disconnectFromBus(name);
  }
  QDBusConnection connect(const char* name) const { return QDBusConnection::connectToBus(address(), name); }

  static constexpr const char* SERVICE = "driver";
  static constexpr const char* CLIENT = "widget";
  static constexpr const char* OTHER = "second-driver";
};

class RecordingTarget : public RemoteTarget {
 public:
  RemoteAnswer selectAndApplyConfig(int n) override {
    calls.push_back("config " + std::to_string(n));
    state.config = n;
    return Done();
  }
  RemoteAnswer nextConfig() override {
    calls.push_back("next");
    return Done();
  }
  RemoteAnswer setDpiLevel(int level) override {
    calls.push_back("dpi " + std::to_string(level));
    return Refused(RemoteError::BadValue, "DPI level " + std::to_string(level) + " is switched off");
  }
  RemoteStatus status() override { return state; }

  std::vector<std::string> calls;
  RemoteStatus state{1, 1, {1, 2, 4, 0}, 0, true};
};

// Collects PropertiesChanged as "Name=value" strings.
class ChangeListener : public QObject {
  Q_OBJECT
 public:
  std::vector<std::string> changes;
 public slots:
  void onChanged(const QString& interfaceName, const QVariantMap& changed, const QStringList&) {
    for (auto it = changed.begin(); it != changed.end(); ++it)
      changes.push_back(interfaceName.toStdString() + " " + it.key().toStdString() + "=" +
                        it.value().toString().toStdString());
  }
};

QDBusMessage Await(const QDBusPendingCall& call) {
  QDBusPendingCall pending = call;
  EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 5000));
  return pending.reply();
}

QString Normalised(QString xml) {
  static const QRegularExpression interfaceElement(
      "<interface name=\"io\\.github\\.tamblo\\.Driver1\">.*?</interface>",
      QRegularExpression::DotMatchesEverythingOption);
  const QString element = interfaceElement.match(xml).captured(0);
  return QString(element).remove(QRegularExpression("\\s+"));
}

class DriverServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!bus.ok()) GTEST_SKIP() << "no dbus-daemon for a private bus";
    ASSERT_TRUE(service.publish(bus.connect(PrivateBus::SERVICE)));
  }
  QDBusMessage call(const QString& method, const QVariantList& args = {}) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(DBUS_SERVICE_NAME, DBUS_OBJECT_PATH, DBUS_INTERFACE, method);
    message.setArguments(args);
    return Await(client.asyncCall(message));
  }

  PrivateBus bus;
  RecordingTarget target;
  DriverService service{target};
  QDBusConnection client = bus.connect(PrivateBus::CLIENT);
};

TEST_F(DriverServiceTest, MethodsReachTheProgramAndRefusalsBecomeDBusErrors) {
  EXPECT_EQ(call("SelectConfig", {2}).type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(call("NextConfig").type(), QDBusMessage::ReplyMessage);
  const QDBusMessage refused = call("SetDpiLevel", {4});
  EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
  EXPECT_EQ(refused.errorName(), "io.github.tamblo.Driver1.Error.BadValue");
  EXPECT_EQ(refused.errorMessage(), "DPI level 4 is switched off");
  EXPECT_THAT(target.calls, ::testing::ElementsAre("config 2", "next", "dpi 4"));

  DriverService second(target);
  EXPECT_FALSE(second.publish(bus.connect(PrivateBus::OTHER))) << "one driver holds the name";
}

TEST_F(DriverServiceTest, PropertiesReadTheProgramAndAnnounceOnlyWhatChanged) {
  ChangeListener listener;
  ASSERT_TRUE(client.connect(DBUS_SERVICE_NAME, DBUS_OBJECT_PATH, "org.freedesktop.DBus.Properties",
                             "PropertiesChanged", &listener,
                             SLOT(onChanged(QString, QVariantMap, QStringList))));
  const QDBusMessage get = QDBusMessage::createMethodCall(DBUS_SERVICE_NAME, DBUS_OBJECT_PATH,
                                                          "org.freedesktop.DBus.Properties", "GetAll");
  const QDBusMessage all = Await(client.asyncCall(QDBusMessage(get) << QString(DBUS_INTERFACE)));
  ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage) << all.errorMessage().toStdString();
  const QVariantMap values = qdbus_cast<QVariantMap>(all.arguments().front());
  EXPECT_EQ(values.value("Configuration").toInt(), 1);
  EXPECT_EQ(values.value("DpiLevel").toInt(), 1);
  EXPECT_EQ(values.value("MouseAttached").toBool(), true);

  service.refresh();  // nothing changed: nothing announced
  target.state.dpiLevel = 3;
  target.state.mouseAttached = false;
  service.refresh();
  EXPECT_EQ(call("SelectConfig", {4}).type(), QDBusMessage::ReplyMessage);  // announces by itself
  ASSERT_TRUE(QTest::qWaitFor([&] { return listener.changes.size() >= 3; }, 5000));
  QTest::qWait(100);
  EXPECT_THAT(listener.changes, ::testing::ElementsAre("io.github.tamblo.Driver1 DpiLevel=3",
                                                       "io.github.tamblo.Driver1 MouseAttached=false",
                                                       "io.github.tamblo.Driver1 Configuration=4"));
}

TEST_F(DriverServiceTest, TheInterfaceIsTheOneDescribedInTheRepository) {
  QFile file(QStringLiteral(TAMBLO_SOURCE_DIR) + "/src/remote/dbus/io.github.tamblo.Driver1.xml");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QDBusMessage introspect = QDBusMessage::createMethodCall(
      DBUS_SERVICE_NAME, DBUS_OBJECT_PATH, "org.freedesktop.DBus.Introspectable", "Introspect");
  const QDBusMessage reply = Await(client.asyncCall(introspect));
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
  const QString live = reply.arguments().front().toString();
  EXPECT_FALSE(Normalised(live).isEmpty()) << live.toStdString();
  EXPECT_EQ(Normalised(live).toStdString(), Normalised(QString::fromUtf8(file.readAll())).toStdString())
      << live.toStdString();
}

}  // namespace
}  // namespace tamblo

#include "DriverServiceTest.moc"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
