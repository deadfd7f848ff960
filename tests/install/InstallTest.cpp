// The installed program: its files go to the user's XDG folders, never into the installed tree,
// and a SIGTERM (logout, shutdown) ends it through the close procedure.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

#include "common/QtTsanSuppressions.h"
#include "e2e/XDesk.h"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

namespace tamblo::install {
namespace {

constexpr int TIMEOUT_MS = 30000;
constexpr const char* CLOSE_REPORT = "feature 07 20 00 00 00 00 00 00";
constexpr int START_REPORT_COUNT = 8;  // six buttons, the wheel, the DPI level

// Every file under root with its size and modification time.
std::map<QString, QString> Snapshot(const QString& root) {
  std::map<QString, QString> files;
  QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    files[info.filePath()] =
        QString::number(info.size()) + " " + info.lastModified().toString(Qt::ISODateWithMs);
  }
  return files;
}

class InstalledProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(tmp.isValid());
    for (const char* dir : {"home", "runtime", "sim"}) ASSERT_TRUE(QDir().mkpath(path(dir)));
    QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile suppressions(path("tsan.supp"));
    ASSERT_TRUE(suppressions.open(QIODevice::WriteOnly));
    suppressions.write(test::QT_TSAN_SUPPRESSIONS);
    suppressions.close();

    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DESTDIR", path("root"));
    install.setProcessEnvironment(env);
    install.start(TAMBLO_CMAKE_COMMAND, {"--install", TAMBLO_BUILD_DIR, "--prefix", "/usr"});
    ASSERT_TRUE(install.waitForFinished(TIMEOUT_MS));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(program()));
  }

  QString path(const QString& name) const { return tmp.path() + "/" + name; }
  QString program() const { return path("root/usr/bin/tamblo"); }

  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", path("home"));
    env.remove("XDG_CONFIG_HOME");
    env.remove("XDG_DATA_HOME");
    env.insert("XDG_RUNTIME_DIR", path("runtime"));
    env.insert("TAMBLO_SIM_DIR", path("sim"));
    env.insert("TSAN_OPTIONS", env.value("TSAN_OPTIONS") + " suppressions=" + path("tsan.supp"));
    return env;
  }

  QTemporaryDir tmp;
};

// The next line of the simulator's record, or "" after the timeout.
std::string Line(QProcess& sim, int timeoutMs = TIMEOUT_MS) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!sim.canReadLine()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !sim.waitForReadyRead(static_cast<int>(left.count()))) return "";
  }
  return QString::fromUtf8(sim.readLine()).trimmed().toStdString();
}

TEST_F(InstalledProgramTest, KeepsTheUsersFilesInTheXdgFoldersAndClosesOnSigterm) {
  const auto installed = Snapshot(path("root"));

  QProcess sim;
  sim.setProcessEnvironment(environment());
  sim.start(QStringLiteral(TAMBLO_BIN_DIR) + "/ostrel-sim", {"--dir", path("sim")});
  ASSERT_TRUE(sim.waitForStarted(5000));
  QProcess driver;
  driver.setProcessEnvironment(environment());
  driver.setProcessChannelMode(QProcess::ForwardedChannels);
  // As the user unit and the autostart entry start it; this display has no notification area, so
  // the window shows.
  driver.start(program(), {"--tray"});

  ASSERT_EQ(Line(sim), "attached");
  for (int i = 0; i < START_REPORT_COUNT; ++i) {
    EXPECT_EQ(Line(sim).rfind("feature 07 ", 0), 0u) << "start-up applies the default configuration";
  }
  // The event loop runs once the window is up.
  bool shown = false;
  for (int i = 0; i < TIMEOUT_MS / 100 && !shown; ++i) {
    shown = e2e::FindWindow("Ostrel游戏鼠驱动").has_value();
    if (!shown) QThread::msleep(100);
  }
  ASSERT_TRUE(shown);

  EXPECT_TRUE(QFile::exists(path("home/.config/tamblo/config.ini")));
  EXPECT_TRUE(QFile::exists(path("home/.local/share/tamblo/Macro.dat")));

  ::kill(static_cast<pid_t>(driver.processId()), SIGTERM);
  EXPECT_EQ(Line(sim), CLOSE_REPORT) << "the mouse is told the program ends";
  ASSERT_TRUE(driver.waitForFinished(TIMEOUT_MS));
  EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(driver.exitCode(), 0);

  sim.write("quit\n");
  sim.waitForFinished(5000);
  EXPECT_EQ(Snapshot(path("root")), installed) << "nothing is written into the installed tree";
}

TEST_F(InstalledProgramTest, AnswersHelpAndWrongOptionsWithoutADisplay) {
  QProcessEnvironment env = environment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  QProcess help;
  help.setProcessEnvironment(env);
  help.start(program(), {"--help"});
  ASSERT_TRUE(help.waitForFinished(TIMEOUT_MS));
  EXPECT_EQ(help.exitCode(), 0);
  EXPECT_TRUE(help.readAllStandardOutput().startsWith("Usage: tamblo"));

  QProcess wrong;
  wrong.setProcessEnvironment(env);
  wrong.start(program(), {"--no-such-option"});
  ASSERT_TRUE(wrong.waitForFinished(TIMEOUT_MS));
  EXPECT_EQ(wrong.exitCode(), 2);
  EXPECT_TRUE(wrong.readAllStandardError().contains("unknown option --no-such-option"));
  EXPECT_FALSE(QFile::exists(path("home/.config/tamblo"))) << "the program did not start";
}

}  // namespace
}  // namespace tamblo::install
