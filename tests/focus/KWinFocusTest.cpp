// The KDE Plasma watcher against a stand-in for KWin's Scripting service on a private bus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFile>
#include <QTest>
#include <QThread>

#include "common/PrivateBus.h"
#include "common/QtTsanSuppressions.h"
#include "focus/qt/KWinFocus.h"

namespace tamblo {
namespace {

// Records the script it is given, as KWin's /Scripting would load and start it.
class FakeScripting : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Scripting")
 public:
  QString script;
  bool started = false;
 public slots:
  int loadScript(const QString& path, const QString&) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) script = QString::fromUtf8(file.readAll());
    return 0;
  }
  void start() { started = true; }
  bool unloadScript(const QString&) { return true; }
};

class Recorder : public FocusListener {
 public:
  void focusChanged(const FocusedApp& app) override {
    std::string text = app.ours ? "ours:" : "";
    for (const std::string& name : app.names) text += name + ",";
    seen.push_back(text);
  }
  std::vector<std::string> seen;
};

void Report(QDBusConnection& from, const QString& to, const QString& resourceClass, int pid) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(to, FOCUS_REPORT_PATH, FOCUS_REPORT_INTERFACE, "ActiveWindow");
  call << resourceClass << resourceClass.toLower() << pid;
  QDBusPendingCall pending = from.asyncCall(call);
  ASSERT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 5000));
}

TEST(KWinFocusTest, TheScriptReportsBackAndOnlyKWinIsBelieved) {
  test::PrivateBus bus;
  if (!bus.ok()) GTEST_SKIP() << "no dbus-daemon for a private bus";
  {
    QDBusConnection kwin = QDBusConnection::connectToBus(bus.address(), "kwin");
    QDBusConnection driver = QDBusConnection::connectToBus(bus.address(), "driver");
    QDBusConnection stranger = QDBusConnection::connectToBus(bus.address(), "stranger");

    Recorder recorder;
    KWinFocus withoutKWin(driver);
    EXPECT_FALSE(withoutKWin.start(recorder)) << "no KWin on the bus";

    // KWin answers from a thread of its own, as from a process of its own: start() waits for it.
    FakeScripting scripting;
    QThread kwinThread;
    scripting.moveToThread(&kwinThread);
    kwinThread.start();
    ASSERT_TRUE(kwin.registerObject("/Scripting", &scripting, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(kwin.registerService(KWIN_SERVICE));
    KWinFocus focus(driver);
    const bool started = focus.start(recorder);
    kwinThread.quit();
    kwinThread.wait();  // what the fake recorded is read only after its thread has ended
    ASSERT_TRUE(started);
    EXPECT_TRUE(scripting.started);
    EXPECT_THAT(scripting.script.toStdString(), ::testing::HasSubstr(driver.baseService().toStdString()));
    EXPECT_THAT(scripting.script.toStdString(), ::testing::HasSubstr("windowActivated"));
    kwin.unregisterObject("/Scripting");

    Report(kwin, driver.baseService(), "Firefox", 1);
    Report(stranger, driver.baseService(), "Evil", 1);
    Report(kwin, driver.baseService(), "tamblo", static_cast<int>(getpid()));
    EXPECT_THAT(recorder.seen, ::testing::ElementsAre("Firefox,firefox,", "ours:tamblo,tamblo,"));
  }
  for (const char* name : {"kwin", "driver", "stranger"}) QDBusConnection::disconnectFromBus(name);
}

}  // namespace
}  // namespace tamblo

#include "KWinFocusTest.moc"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
