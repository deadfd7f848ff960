// Against a real headless sway: its IPC accepts the pointer-speed commands, and a recording from
// the keys typed into our window follows the compositor's keymap and keeps sway's own shortcuts
// from acting (keyboard-shortcuts-inhibit). Keys come from wtype, a virtual-keyboard client, so
// they reach our window through the compositor as a user's keys would.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <map>

#include "common/QtTsanSuppressions.h"
#include "platform/session/SwayIpc.h"
#include "platform/session/SwayPointerSpeed.h"
#include "wayland/HeadlessSway.h"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

namespace tamblo {
namespace {

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "sway_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

bool RunClient(const HeadlessSway& sway, const QString& program, const QStringList& args) {
  const QStringList command = sway.clientCommand(program, args);
  QProcess process;
  process.start(command.first(), command.mid(1));
  return process.waitForFinished(10000) && process.exitCode() == 0;
}

TEST(SwayIpc, TheCompositorAcceptsThePointerSpeedCommands) {
  App();
  HeadlessSway sway;
  if (!sway.running()) GTEST_SKIP() << "sway cannot run here";
  const std::string socket = sway.ipcSocket().toStdString();
  for (const std::string& command :
       {SwayPointerSpeed::SetCommand(-0.3),
        SwayPointerSpeed::RestoreCommand(
            {{"1133:49291:Logitech_G502", 0.5}, {"6127:24814:Trackball \"Pro\"", -0.2}})}) {
    const std::optional<std::string> reply = SwayRequest(socket, SWAY_RUN_COMMAND, command);
    ASSERT_TRUE(reply) << command;
    EXPECT_TRUE(SwayPointerSpeed::CommandsSucceeded(*reply)) << command << " -> " << *reply;
  }
  // This compositor has no libinput mice: nothing to read, so the speed is left alone.
  EXPECT_FALSE(SwayPointerSpeed(socket).get());
}

TEST(FocusRecording, KeysTypedIntoTheWindowFollowTheKeymapAndDesktopShortcutsAreRecorded) {
  App();
  if (QStandardPaths::findExecutable("wtype").isEmpty()) GTEST_SKIP() << "no wtype";
  HeadlessSway sway;
  if (!sway.running()) GTEST_SKIP() << "sway cannot run here";
  const QString marker = sway.runtimeDir() + "/shortcut-acted";
  const std::string binding = "bindsym Mod4+b exec touch " + marker.toStdString();
  ASSERT_TRUE(SwayPointerSpeed::CommandsSucceeded(
      SwayRequest(sway.ipcSocket().toStdString(), SWAY_RUN_COMMAND, binding).value_or("")));
  const QStringList superB = {"-M", "logo", "b", "-m", "logo"};
  // Without our window the shortcut acts: the check below is not vacuous.
  ASSERT_TRUE(RunClient(sway, "wtype", superB));
  for (int i = 0; i < 250 && !QFile::exists(marker); ++i) QThread::msleep(20);
  ASSERT_TRUE(QFile::exists(marker));
  QFile::remove(marker);

  // The compositor's user runs the recorder: a build tree it cannot reach cannot be tested this way.
  if (!RunClient(sway, "test", {"-x", QString(TAMBLO_WLRECORD)}))
    GTEST_SKIP() << "the recorder is out of reach of the compositor's user";
  QProcess recorder;
  const QStringList command = sway.clientCommand(QString(TAMBLO_WLRECORD), {"0"});
  recorder.start(command.first(), command.mid(1));
  auto line = [&recorder](int waitMs) {
    while (!recorder.canReadLine()) {
      if (!recorder.waitForReadyRead(waitMs)) return QString("(nothing)");
    }
    return QString::fromUtf8(recorder.readLine()).trimmed();
  };
  ASSERT_EQ(line(15000), "ready inhibit=1");

  // wtype types with a keymap of its own, on key codes that are not a keyboard's: only the keymap
  // the compositor hands our window tells that the key typed a. One run, one keymap: Qt may lose
  // the press that comes with a new keymap, so an a goes first to settle it.
  ASSERT_TRUE(
      RunClient(sway, "wtype", {"a", "-s", "300", "a", "-s", "300", "-M", "logo", "b", "-m", "logo"}));
  QStringList got;
  for (QString next = line(5000); next != "(nothing)"; next = line(1000)) got << next;
  EXPECT_TRUE(got.join(",").endsWith("down 65,up 65,down 66,up 66")) << got.join(",").toStdString();
  EXPECT_FALSE(QFile::exists(marker)) << "sway acted on Super+B while recording";
  recorder.kill();
  recorder.waitForFinished();
}

}  // namespace
}  // namespace tamblo
