#pragma once
// The function menu's second level: one group of functions, or the stored macros. A click
// stores the row's code for the button, closes both menus and repaints the main window.

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/menus/MenuGeometry.h"
#include "ui/menus/PopupMenuServices.h"
#include "ui/menus/PopupMenuState.h"

namespace tamblo {

class CMenuDlg;

class CSubMenuDlg : public QWidget {
  Q_OBJECT

 public:
  CSubMenuDlg(const PopupMenuServices& services, PopupMenuState& state, CMenuDlg* functionMenu,
              QWidget* mainWindow);

  // Size from the mask picture; the group of the function menu's hovered row.
  void OnInitDialog();
  // At `topLeft` (screen), as much of the 300 x 400 window as the group's rows cover. A group
  // without rows shows nothing.
  // menuLeft: the function menu's left edge, where it goes when the screen ends on the right.
  void ShowAt(QPoint topLeft, int menuLeft);
  void Destroy();

  int subMenuHeight() const { return subMenuHeight_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::vector<std::string> MacroNames() const;

  const PopupMenuServices& services_;
  PopupMenuState& state_;
  QPointer<CMenuDlg> functionMenu_;
  QPointer<QWidget> mainWindow_;
  SubMenuGeometry geometry_;
  SubMenuGroup group_;
  int subMenuHeight_ = 0;
  int subMenuHover_ = NO_REGION;
  bool subMenuPressed_ = false;
};

}  // namespace tamblo
