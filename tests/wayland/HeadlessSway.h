#pragma once
// A headless sway for tests: its own runtime folder, no input devices, a software renderer. sway
// refuses to run as root, so under root it runs as the unprivileged user "nobody"; clients then run
// as that user too (ClientCommand). Empty (running() false) where sway is missing or cannot start.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tamblo {

class HeadlessSway {
 public:
  // extraConfig: more lines for sway's configuration file.
  explicit HeadlessSway(const QString& extraConfig = {});
  ~HeadlessSway();

  bool running() const { return !ipcSocket_.isEmpty() && !waylandDisplay_.isEmpty(); }
  QString ipcSocket() const { return ipcSocket_; }
  QString runtimeDir() const { return runtime_.path(); }
  QString waylandDisplay() const { return waylandDisplay_; }
  // program and its arguments, run as the compositor's user with its display.
  QStringList clientCommand(const QString& program, const QStringList& args) const;

 private:
  QStringList asUser(const QStringList& command) const;

  QTemporaryDir runtime_;
  QProcess sway_;
  QString ipcSocket_;
  QString waylandDisplay_;
};

}  // namespace tamblo
