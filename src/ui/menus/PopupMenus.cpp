#include "ui/menus/PopupMenus.h"

#include "ui/menus/WarningDlg.h"

namespace tamblo {

PopupMenus::PopupMenus(PopupMenuServices services, QWidget* mainWindow)
    : services_(std::move(services)), mainWindow_(mainWindow) {}

PopupMenus::~PopupMenus() {
  delete functionMenu_;
}

int PopupMenus::askWarning(ScreenPoint anchor) {
  WarningDlg dialog(services_, state_, QPoint(anchor.x, anchor.y), mainWindow_);
  return dialog.exec();
}

void PopupMenus::openFunctionMenu(int selectedSlot, ScreenPoint anchor) {
  // Only one function menu exists at a time, even if a hidden one still waits for a paint.
  closeFunctionMenu();
  state_.selectedSlot = selectedSlot;
  functionMenu_ = new CMenuDlg(services_, state_, mainWindow_);
  functionMenu_->OnInitDialog();
  functionMenu_->ShowAt(QPoint(anchor.x, anchor.y));
}

void PopupMenus::closeFunctionMenu() {
  if (functionMenu_) functionMenu_->Destroy();
  functionMenu_ = nullptr;
}

void PopupMenus::beforePaint() {
  if (!state_.menuChoiceMade) return;
  state_.menuChoiceMade = false;
  closeFunctionMenu();
}

}  // namespace tamblo
