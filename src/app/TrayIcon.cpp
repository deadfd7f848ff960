#include "app/TrayIcon.h"

#include <QWidget>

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
  window.showMinimized();
  if (QSystemTrayIcon::isSystemTrayAvailable()) window.hide();
}

void ShowFromTray(TrayIcon& tray, QWidget& window, bool removeIcon) {
  window.show();
  window.showNormal();
  window.raise();
  window.activateWindow();
  if (removeIcon) tray.remove();
}

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {
  icon_.setIcon(ProgramIcon());
  icon_.setToolTip(QString::fromUtf8(TRAY_TIP));
  connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
  setMenu(CreateTrayMenu());
}

void TrayIcon::setMenu(std::unique_ptr<QMenu> menu, QMenu* shown) {
  if (shown_) disconnect(shown_, nullptr, this, nullptr);
  icon_.setContextMenu(nullptr);
  menu_ = std::move(menu);
  shown_ = shown ? shown : menu_.get();
  connect(shown_, &QMenu::triggered, this, &TrayIcon::onCommand);
  icon_.setContextMenu(shown_);
}

void TrayIcon::add() {
  icon_.show();
}

void TrayIcon::remove() {
  icon_.hide();
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason) {
  // A single left click does nothing; the context menu opens by itself on a right click.
  if (reason == QSystemTrayIcon::DoubleClick) emit showWindowRequested();
}

void TrayIcon::onCommand(QAction* action) {
  const int command = action->data().toInt();
  if (command == COMMAND_SHOW_WINDOW) emit showWindowRequested();
  if (command == COMMAND_EXIT) emit exitRequested();
}

}  // namespace tamblo
