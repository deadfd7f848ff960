#include "focus/qt/KWinFocus.h"

#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>

namespace tamblo {
namespace {

constexpr const char* SCRIPTING_PATH = "/Scripting";
constexpr const char* SCRIPTING_INTERFACE = "org.kde.kwin.Scripting";
constexpr const char* SCRIPT_NAME = "tamblo-active-window";
// The program's start waits for these answers: a KWin that does not answer costs two seconds each.
constexpr int KWIN_TIMEOUT_MS = 2000;

// Plasma 6 names the signal windowActivated, Plasma 5 clientActivated.
QString ScriptText(const QString& ourName) {
  return QString(R"(function report(w) {
  if (!w) return;
  callDBus("%1", "%2", "%3", "ActiveWindow", String(w.resourceClass), String(w.resourceName), w.pid || 0);
}
if (workspace.windowActivated) workspace.windowActivated.connect(report);
else workspace.clientActivated.connect(report);
)")
      .arg(ourName, FOCUS_REPORT_PATH, FOCUS_REPORT_INTERFACE);
}

}  // namespace

KWinFocus::KWinFocus(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {}

KWinFocus::~KWinFocus() {
  if (!registered_) return;
  bus_.unregisterObject(FOCUS_REPORT_PATH);
  QDBusMessage unload =
      QDBusMessage::createMethodCall(KWIN_SERVICE, SCRIPTING_PATH, SCRIPTING_INTERFACE, "unloadScript");
  unload << QString(SCRIPT_NAME);
  bus_.call(unload, QDBus::NoBlock);
}

bool KWinFocus::start(FocusListener& listener) {
  if (!bus_.isConnected() || !bus_.interface() || !bus_.interface()->isServiceRegistered(KWIN_SERVICE))
    return false;
  if (!bus_.registerObject(FOCUS_REPORT_PATH, this, QDBusConnection::ExportAllSlots)) return false;
  registered_ = true;
  listener_ = &listener;
  script_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/tamblo-kwin-XXXXXX.js");
  if (!script_->open() || script_->write(ScriptText(bus_.baseService()).toUtf8()) < 0) return false;
  script_->flush();
  // A driver that was killed left its script loaded, and KWin refuses a second one of that name.
  QDBusMessage unload =
      QDBusMessage::createMethodCall(KWIN_SERVICE, SCRIPTING_PATH, SCRIPTING_INTERFACE, "unloadScript");
  unload << QString(SCRIPT_NAME);
  bus_.call(unload, QDBus::Block, KWIN_TIMEOUT_MS);
  QDBusMessage load =
      QDBusMessage::createMethodCall(KWIN_SERVICE, SCRIPTING_PATH, SCRIPTING_INTERFACE, "loadScript");
  load << script_->fileName() << QString(SCRIPT_NAME);
  const QDBusReply<int> id = bus_.call(load, QDBus::Block, KWIN_TIMEOUT_MS);
  if (!id.isValid() || id.value() < 0) return false;
  const QDBusMessage run =
      bus_.call(QDBusMessage::createMethodCall(KWIN_SERVICE, SCRIPTING_PATH, SCRIPTING_INTERFACE, "start"),
                QDBus::Block, KWIN_TIMEOUT_MS);
  return run.type() == QDBusMessage::ReplyMessage;
}

void KWinFocus::ActiveWindow(const QString& resourceClass, const QString& resourceName, int pid) {
  if (!listener_ || !calledFromDBus()) return;
  // Anyone on the bus could call this; only KWin knows which window is in front.
  const QString kwin = bus_.interface()->serviceOwner(KWIN_SERVICE);
  if (message().service() != kwin) return;
  FocusedApp app;
  for (const QString& name : {resourceClass, resourceName}) {
    if (!name.isEmpty()) app.names.push_back(name.toStdString());
  }
  app.ours = pid == getpid();
  listener_->focusChanged(app);
}

}  // namespace tamblo
