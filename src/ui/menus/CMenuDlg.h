#pragma once
// The function menu: a skinned popup below a button's slot. Rows 1..6 assign a function
// directly; hovering rows 7..10 shows the group's sub-menu beside the row.

#include <QPointer>
#include <QWidget>

#include "ui/menus/MenuGeometry.h"
#include "ui/menus/PopupMenuServices.h"
#include "ui/menus/PopupMenuState.h"

namespace tamblo {

class CSubMenuDlg;

inline constexpr const char* FUNCTION_MENU_TITLE = "MainMenuDlg";

class CMenuDlg : public QWidget {
  Q_OBJECT

 public:
  // Owned by the main window; assigns to button state.selectedSlot - 16.
  CMenuDlg(const PopupMenuServices& services, PopupMenuState& state, QWidget* mainWindow);
  ~CMenuDlg() override;

  // Title, size from the mask picture, no row hovered.
  void OnInitDialog();
  // At `anchor` (screen), as much of the 300 x 300 window as the menu's rows cover.
  void ShowAt(QPoint anchor);
  // Hides at once and is deleted when control returns to the event loop.
  void Destroy();

  const FunctionMenuGeometry& menuGeometry() const { return geometry_; }
  CSubMenuDlg* subMenu() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Every repaint closes the sub-menu and, while a group row is hovered, opens a fresh one.
  void Repaint();
  void OpenSubMenu();
  // True when the event lies outside this window. Qt keeps a pressed pointer with the menu, but the
  // menu owns only its own window: such a move or release goes to the sub-menu when it is over it,
  // and is otherwise nobody's.
  bool HandOutside(QMouseEvent* event);

  const PopupMenuServices& services_;
  PopupMenuState& state_;
  QPointer<QWidget> mainWindow_;
  FunctionMenuGeometry geometry_;
  QPointer<CSubMenuDlg> subMenu_;
};

}  // namespace tamblo
