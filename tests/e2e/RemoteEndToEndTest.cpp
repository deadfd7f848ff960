// `tamblo --config N` and friends against the real running program and the simulated mouse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QLocalSocket>
#include <QTest>
#include <QThread>
#include <cstdlib>

#include "common/PrivateBus.h"
#include "e2e/DriverHarness.h"
#include "e2e/XDesk.h"

namespace tamblo::e2e {
namespace {

using ::testing::HasSubstr;

constexpr int QUIET_MS = 1000;
constexpr int SETTLE_MS = 500;  // after this long without a report, a command has sent all of its own

class RemoteEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(install.ok);
  }
  QString socketPath() const { return install.path("runtime") + "/CTambloApp"; }

  Installation install{THREE_CONFIGS.c_str()};
  std::unique_ptr<Simulator> sim;
  std::unique_ptr<Driver> driver;
};

TEST_F(RemoteEndToEndTest, WithoutARunningDriverCommandsSaySoAndBadValuesAreRefused) {
  struct Case {
    QStringList args;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {{"--status"}, 3, "no driver is running"},
      {{"--config", "2"}, 3, "no driver is running"},
      {{"--next-config"}, 3, "no driver is running"},
      {{"--config", "6"}, 2, "configurations are 1 to 5"},
      {{"--config=0"}, 2, "configurations are 1 to 5"},
      {{"--config", "two"}, 2, "not a number: two"},
      {{"--config"}, 2, "--config needs a value"},
      {{"--dpi-level", "5"}, 2, "DPI levels are 1 to 4"},
      {{"--dpi-level", "-1"}, 2, "not a number"},
      {{"--next-config", "--status"}, 2, "one command at a time"},
      {{"--config", "1", "--json"}, 2, "--json goes with --status"},
      {{"--json"}, 2, "no command given"},
      {{"--status", "--bogus"}, 2, "unknown option --bogus"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunTamblo(install, c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
    EXPECT_THAT(run.err, HasSubstr(c.says)) << c.args.join(' ').toStdString();
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(FindWindow(WINDOW_TITLE).has_value()) << "no command starts a window";
  EXPECT_FALSE(FindWindow("tamblo").has_value()) << "not even the absent-mouse message";
}

TEST_F(RemoteEndToEndTest, EachCommandSendsItsReportsAndWritesTheFile) {
  ASSERT_EQ(StartBoth(install, sim, driver), "");

  RunResult run = RunTamblo(install, {"--status"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "config=1\ndpi_level=1\ndpi_steps=1,2,4,0\nled_mode=0\nmouse_attached=yes\n");
  EXPECT_THAT(sim->lines(QUIET_MS), ::testing::IsEmpty()) << "asking sends nothing";

  // As choosing 配置2 in the window and clicking 应用.
  run = RunTamblo(install, {"--config", "2"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(sim->lines(QUIET_MS), ReportsOfConfig(2));
  QByteArray file = install.read("config.ini");
  EXPECT_EQ(IniValue(file, "Init", "CurConfig"), "2");
  EXPECT_EQ(IniValue(file, "Config6", "LED_STATUS"), "2") << "the applied snapshot";

  // As a DPI button: the report, then the level saved into the current configuration.
  run = RunTamblo(install, {"--dpi-level", "1"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(sim->lines(QUIET_MS), std::vector<std::string>{"feature 07 09 00 82 00 00 00 00"});
  EXPECT_EQ(IniValue(install.read("config.ini"), "Config2", "DPI_LEVEL"), "0");

  run = RunTamblo(install, {"--dpi-level", "4"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, HasSubstr("DPI level 4 is switched off in configuration 2"));
  EXPECT_THAT(sim->lines(QUIET_MS), ::testing::IsEmpty());

  run = RunTamblo(install, {"--next-config"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(sim->lines(QUIET_MS), ReportsOfConfig(3));
  EXPECT_EQ(IniValue(install.read("config.ini"), "Init", "CurConfig"), "3");

  run = RunTamblo(install, {"--status", "--json"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "{\"config\": 3, \"dpi_level\": 2, \"dpi_steps\": [1,2,4,0], \"led_mode\": 1, "
            "\"mouse_attached\": true}\n");

  sim->send("unplug");
  ASSERT_TRUE(driver->process.waitForFinished(STARTUP_TIMEOUT_MS));
  run = RunTamblo(install, {"--status"});
  EXPECT_EQ(run.exitCode, 3) << "the driver ended with its mouse";
}

// A client that sends megabytes without a newline, or holds many connections open, costs the
// running program neither memory nor its answers to others.
TEST_F(RemoteEndToEndTest, AnEndlessLineIsCutOffAndHeldConnectionsAreCapped) {
  ASSERT_EQ(StartBoth(install, sim, driver), "");
  const qint64 pid = driver->process.processId();
  // Start-up's last allocations (painting, fonts) are done once the program has answered.
  ASSERT_EQ(RunTamblo(install, {"--status"}).exitCode, 0);
  QThread::msleep(SETTLE_MS);
  const long before = ResidentKib(pid);
  ASSERT_GT(before, 0);

  constexpr int MEGABYTES = 16;
  constexpr long ALLOWED_GROWTH_KIB = 4096;  // far below what buffering the line would take
  QLocalSocket flood;
  flood.connectToServer(socketPath());
  ASSERT_TRUE(flood.waitForConnected(5000));
  const QByteArray megabyte(1 << 20, 'x');
  for (int i = 0; i < MEGABYTES && flood.state() == QLocalSocket::ConnectedState; ++i) {
    flood.write(megabyte);
    flood.waitForBytesWritten(2000);
  }
  EXPECT_TRUE(flood.state() == QLocalSocket::UnconnectedState || flood.waitForDisconnected(5000))
      << "the program closes the connection";
  const long growth = ResidentKib(pid) - before;
  EXPECT_LT(growth, ALLOWED_GROWTH_KIB);

  // Eight idle connections are held; the ninth is closed at once.
  std::vector<std::unique_ptr<QLocalSocket>> held;
  for (int i = 0; i < 9; ++i) {
    held.push_back(std::make_unique<QLocalSocket>());
    held.back()->connectToServer(socketPath());
    ASSERT_TRUE(held.back()->waitForConnected(5000));
  }
  EXPECT_TRUE(held.back()->waitForDisconnected(5000));
  EXPECT_EQ(held.front()->state(), QLocalSocket::ConnectedState);
  held.clear();

  const RunResult run = RunTamblo(install, {"--status"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("config=1\n"));
  EXPECT_NE(driver->process.state(), QProcess::NotRunning);
}

// Collects the driver's PropertiesChanged as "Name=value".
class PropertyWatcher : public QObject {
  Q_OBJECT
 public:
  std::vector<std::string> changes;
 public slots:
  void onChanged(const QString&, const QVariantMap& changed, const QStringList&) {
    for (auto it = changed.begin(); it != changed.end(); ++it)
      changes.push_back(it.key().toStdString() + "=" + it.value().toString().toStdString());
  }
};

// The session-bus service of the real program: a method applies like the command, and a change
// made by a mouse button is announced too.
TEST_F(RemoteEndToEndTest, TheSessionBusServiceAppliesAndAnnouncesChangesFromAnywhere) {
  test::PrivateBus bus;
  if (!bus.ok()) GTEST_SKIP() << "no dbus-daemon for a private bus";
  const QByteArray sessionBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());  // for the driver started next
  const std::string started = StartBoth(install, sim, driver);
  qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus);
  ASSERT_EQ(started, "");
  {
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), "e2e-widget");
    // The program takes its name once its window is up.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return client.interface()->isServiceRegistered("io.github.tamblo.Driver").value(); },
        STARTUP_TIMEOUT_MS));
    PropertyWatcher watcher;
    ASSERT_TRUE(client.connect("io.github.tamblo.Driver", "/io/github/tamblo/Driver",
                               "org.freedesktop.DBus.Properties", "PropertiesChanged", &watcher,
                               SLOT(onChanged(QString, QVariantMap, QStringList))));
    QDBusMessage select = QDBusMessage::createMethodCall(
        "io.github.tamblo.Driver", "/io/github/tamblo/Driver", "io.github.tamblo.Driver1", "SelectConfig");
    select << 2;
    QDBusPendingCall call = client.asyncCall(select);
    ASSERT_TRUE(QTest::qWaitFor([&] { return call.isFinished(); }, STARTUP_TIMEOUT_MS));
    EXPECT_FALSE(call.isError()) << call.error().message().toStdString();
    EXPECT_EQ(sim->lines(QUIET_MS), ReportsOfConfig(2));

    // Configuration 2's button 6 cycles the DPI levels: after the run click, level 3 -> 1 (4 is off).
    sim->send("release");
    sim->send("press 6");
    sim->send("release");
    EXPECT_EQ(sim->lines(QUIET_MS), std::vector<std::string>{"feature 07 09 00 82 00 00 00 00"});
    const auto levelOne = [&] {
      return ::testing::Value(watcher.changes, ::testing::Contains("DpiLevel=1"));
    };
    ASSERT_TRUE(QTest::qWaitFor(levelOne, STARTUP_TIMEOUT_MS));
    std::vector<std::string> configAndLevel;  // the LED mode and DPI steps of configuration 2 come too
    for (const std::string& change : watcher.changes) {
      if (change.rfind("Configuration=", 0) == 0 || change.rfind("DpiLevel=", 0) == 0)
        configAndLevel.push_back(change);
    }
    EXPECT_THAT(configAndLevel, ::testing::ElementsAre("Configuration=2", "DpiLevel=3", "DpiLevel=1"));
  }
  QDBusConnection::disconnectFromBus("e2e-widget");
}

}  // namespace
}  // namespace tamblo::e2e

#include "RemoteEndToEndTest.moc"
