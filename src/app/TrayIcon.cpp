#include "app/TrayIcon.h"

#include <QWidget>

#include "app/TrayKind.h"
#include "ui/mainwindow/ProgramIcon.h"

namespace tamblo {

std::unique_ptr<QMenu> CreateTrayMenu() {
  auto menu = std::make_unique<QMenu>();
  menu->addAction(QString::fromUtf8(TRAY_SHOW_TEXT))->setData(COMMAND_SHOW_WINDOW);
  menu->addAction(QString::fromUtf8(TRAY_EXIT_TEXT))->setData(COMMAND_EXIT);
  return menu;
}

void ShowInTray(TrayIcon& tray, QWidget& window) {
  tray.add();
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    window.showMinimized();
    return;
  }
  // Hidden straight away, and not left minimised: a minimise request still on its way to the
  // window manager when the window is unmapped could be carried out after a later restore, and
  // a window mapped in the minimised state may stay iconified. Both lost restores from the tray.
  window.hide();
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

void ShowFromTray(TrayIcon& tray, QWidget& window, bool removeIcon) {
  // One request for the normal state, then one map: no second request that the window manager
  // could see in the other order.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
  if (removeIcon) tray.remove();
}

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {}

QSystemTrayIcon& TrayIcon::icon() {
  if (!icon_) {
    // Made when first needed: asking the session bus for a tray host, and drawing the icon, is
    // work a window that starts shown does not need before its first frame.
    if (!shown_) setMenu(CreateTrayMenu());  // the program installs its own before then
    statusNotifier_ = StatusNotifierHostPresent();
    icon_ = std::make_unique<QSystemTrayIcon>();
    icon_->setIcon(ProgramIcon());
    icon_->setToolTip(QString::fromUtf8(TRAY_TIP));
    icon_->setContextMenu(shown_);
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
  }
  return *icon_;
}

bool TrayIcon::statusNotifier() {
  icon();
  return statusNotifier_;
}

void TrayIcon::setMenu(std::unique_ptr<QMenu> menu, QMenu* shown) {
  if (shown_) disconnect(shown_, nullptr, this, nullptr);
  shown_ = shown ? shown : menu.get();
  connect(shown_, &QMenu::triggered, this, &TrayIcon::onCommand);
  // The new menu is handed over before the old one goes: a D-Bus tray keeps the old menu's
  // platform menu until it gets another, and setting no menu does not make it let go.
  if (icon_) icon_->setContextMenu(shown_);
  menu_ = std::move(menu);
}

void TrayIcon::add() {
  icon().show();
}

void TrayIcon::remove() {
  if (icon_) icon_->hide();
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason) {
  // On the X11 tray a single left click does nothing and a double click shows the window. A
  // StatusNotifierItem host reports every click as one activation and never a double click, so
  // there the activation shows it. The context menu opens by itself on a right click.
  if (reason == QSystemTrayIcon::DoubleClick || (reason == QSystemTrayIcon::Trigger && statusNotifier_)) {
    emit showWindowRequested();
  }
}

void TrayIcon::onCommand(QAction* action) {
  const int command = action->data().toInt();
  if (command == COMMAND_SHOW_WINDOW) emit showWindowRequested();
  if (command == COMMAND_EXIT) emit exitRequested();
}

}  // namespace tamblo
