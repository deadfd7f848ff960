#pragma once
// The main window's function menu and warning dialog: what the window's pointer logic asks
// for when a function slot is pressed, carried out with CMenuDlg, CSubMenuDlg and WarningDlg.

#include <QPointer>
#include <QWidget>

#include "ui/mainwindow/MainWindowSeams.h"
#include "ui/menus/CMenuDlg.h"
#include "ui/menus/PopupMenuServices.h"
#include "ui/menus/PopupMenuState.h"

namespace tamblo {

class PopupMenus : public FunctionMenuHost {
 public:
  // mainWindow owns the windows; its paint must call beforePaint() first.
  PopupMenus(PopupMenuServices services, QWidget* mainWindow);
  ~PopupMenus() override;

  int askWarning(ScreenPoint anchor) override;
  void openFunctionMenu(int selectedSlot, ScreenPoint anchor) override;
  void closeFunctionMenu() override;
  // After a sub-menu choice the next paint of the main window destroys the function menu.
  void beforePaint() override;

  // The menu last opened, until it is destroyed.
  CMenuDlg* functionMenu() const { return functionMenu_; }
  PopupMenuState& state() { return state_; }

 private:
  PopupMenuServices services_;
  PopupMenuState state_;
  QPointer<QWidget> mainWindow_;
  QPointer<CMenuDlg> functionMenu_;
};

}  // namespace tamblo
