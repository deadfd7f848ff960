#pragma once
// The notification-area icon: present only while the window is hidden in the tray. Double-click
// (X11 tray) or a click (StatusNotifierItem host) shows the window again; the right-click menu
// offers "显示界面   " and "退出驱动".

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

#include "ui/menus/MenuResources.h"

namespace tamblo {

inline constexpr const char* TRAY_TIP = "Ostrel游戏鼠驱动";
inline constexpr int TRAY_ICON_ID = 153;
inline constexpr int COMMAND_SHOW_WINDOW = CMD_TRAY_SHOW;
inline constexpr int COMMAND_EXIT = CMD_TRAY_EXIT;
inline constexpr const char* TRAY_SHOW_TEXT = "显示界面   ";
inline constexpr const char* TRAY_EXIT_TEXT = "退出驱动";

// A plain tray menu with the two items, for an icon shown before the program installs its
// owner-drawn one; each action carries its command id as data.
std::unique_ptr<QMenu> CreateTrayMenu();

class TrayIcon;

// Sends the window to the tray: icon added, window minimised, then hidden. When the desktop has
// no tray the window stays minimised on the taskbar, so it can always be found again.
void ShowInTray(TrayIcon& tray, QWidget& window);
// Shows and restores the window; the icon goes unless a second start asked (it stays then).
void ShowFromTray(TrayIcon& tray, QWidget& window, bool removeIcon);

class TrayIcon : public QObject {
  Q_OBJECT

 public:
  explicit TrayIcon(QObject* parent = nullptr);

  // The menu shown on a right click (`shown`, by default `menu` itself, which owns it); its
  // actions' data are the command ids. None until one is set or the icon is made.
  void setMenu(std::unique_ptr<QMenu> menu, QMenu* shown = nullptr);
  QMenu* menu() const { return shown_; }

  void add();
  void remove();  // harmless when not shown
  bool shown() const { return icon_ && icon_->isVisible(); }
  // The icon is a StatusNotifierItem over D-Bus rather than an X11 tray icon.
  bool statusNotifier();
  QSystemTrayIcon& icon();  // made on first use

 signals:
  void showWindowRequested();  // double-click (click on a D-Bus tray) or the show command
  void exitRequested();        // the exit command

 private:
  void onActivated(QSystemTrayIcon::ActivationReason reason);
  void onCommand(QAction* action);

  // The menu is declared before the icon, which shows it, so the icon goes first.
  std::unique_ptr<QMenu> menu_;
  QMenu* shown_ = nullptr;
  // Decided when the icon is made, as Qt decides its kind then.
  bool statusNotifier_ = false;
  std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace tamblo
