#pragma once
// Asked before the function menu opens for the only button with the left-click function: a
// modal, mask-shaped dialog with a message and two buttons. Result 1 goes on, 2 cancels.

#include <QDialog>

#include "ui/menus/PopupMenuServices.h"
#include "ui/menus/PopupMenuState.h"

namespace tamblo {

class WarningDlg : public QDialog {
  Q_OBJECT

 public:
  // Shaped from the mask and placed at `anchor` (screen coordinates).
  WarningDlg(const PopupMenuServices& services, PopupMenuState& state, QPoint anchor, QWidget* parent);

  // Return is the default command (1), Escape and closing the window cancel (2).
  void accept() override;
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnInitDialog(QPoint anchor);

  const PopupMenuServices& services_;
  PopupMenuState& state_;
  bool pressed_ = false;  // a press began in the dialog; the release of the click that opened it did not
};

}  // namespace tamblo
