#include "wayland/HeadlessSway.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <chrono>

namespace tamblo {
namespace {

constexpr const char* UNPRIVILEGED_USER = "nobody";
constexpr auto START_TIMEOUT = std::chrono::seconds(10);
constexpr unsigned long POLL_MS = 20;

}  // namespace

HeadlessSway::HeadlessSway(const QString& extraConfig) {
  const QString sway = QStandardPaths::findExecutable("sway");
  if (sway.isEmpty() || !runtime_.isValid()) return;
  const QString dir = runtime_.path();
  QFile config(dir + "/config");
  if (!config.open(QIODevice::WriteOnly)) return;
  config.write(("output HEADLESS-1 resolution 1280x1024\n" + extraConfig + "\n").toUtf8());
  config.close();
  if (geteuid() == 0) {
    const passwd* user = getpwnam(UNPRIVILEGED_USER);
    if (user == nullptr) return;
    // The runtime folder must belong to the compositor's user, and be private.
    if (chown(dir.toLocal8Bit().constData(), user->pw_uid, user->pw_gid) != 0) return;
    if (chown((dir + "/config").toLocal8Bit().constData(), user->pw_uid, user->pw_gid) != 0) return;
  }
  chmod(dir.toLocal8Bit().constData(), S_IRWXU);

  const QStringList command =
      asUser({"env", "-i", "HOME=" + dir, "XDG_RUNTIME_DIR=" + dir, "WLR_BACKENDS=headless",
              "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman", "PATH=/usr/bin:/bin", sway, "-c",
              dir + "/config"});
  sway_.setProcessChannelMode(QProcess::MergedChannels);
  sway_.start(command.first(), command.mid(1));
  if (!sway_.waitForStarted()) return;
  const auto deadline = std::chrono::steady_clock::now() + START_TIMEOUT;
  while (std::chrono::steady_clock::now() < deadline && sway_.state() == QProcess::Running) {
    const QDir runtime(dir);
    const QStringList sockets = runtime.entryList({"sway-ipc.*.sock"}, QDir::System);
    const QStringList displays = runtime.entryList({"wayland-*"}, QDir::System);
    for (const QString& name : displays) {
      if (!name.endsWith(".lock")) waylandDisplay_ = name;
    }
    if (!sockets.isEmpty() && !waylandDisplay_.isEmpty()) {
      ipcSocket_ = dir + "/" + sockets.first();
      return;
    }
    QThread::msleep(POLL_MS);
  }
  waylandDisplay_.clear();
}

HeadlessSway::~HeadlessSway() {
  if (sway_.state() != QProcess::NotRunning) {
    sway_.terminate();
    if (!sway_.waitForFinished(5000)) {
      sway_.kill();
      sway_.waitForFinished();
    }
  }
}

QStringList HeadlessSway::asUser(const QStringList& command) const {
  if (geteuid() != 0) return command;
  const passwd* user = getpwnam(UNPRIVILEGED_USER);
  const QString uid = QString::number(user ? user->pw_uid : 0);
  const QString gid = QString::number(user ? user->pw_gid : 0);
  return QStringList{"setpriv", "--reuid=" + uid, "--regid=" + gid, "--clear-groups"} + command;
}

QStringList HeadlessSway::clientCommand(const QString& program, const QStringList& args) const {
  return asUser(QStringList{"env", "XDG_RUNTIME_DIR=" + runtime_.path(), "WAYLAND_DISPLAY=" + waylandDisplay_,
                            "QT_QPA_PLATFORM=wayland", "HOME=" + runtime_.path(), program} +
                args);
}

}  // namespace tamblo
