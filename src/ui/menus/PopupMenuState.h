#pragma once
// The popup menus' process-wide state: one function menu, its sub-menu and the warning dialog
// exist at a time, and some of their values outlive the windows. Window thread only.

#include <cstdint>

#include "skin/LayoutRegion.h"

namespace tamblo {

struct PopupMenuState {
  // Function menu (CMenuDlg).
  int32_t selectedSlot = 0;               // 17..22: the slot the current menu assigns to
  int32_t functionMenuHover = NO_REGION;  // row 1..12, read by the sub-menu to know its group
  int32_t functionMenuLastHover = NO_REGION;
  bool functionMenuPressed = false;
  bool subMenuOpen = false;

  // Sub-menu (CSubMenuDlg).
  int32_t subMenuRowCount = 0;
  int32_t subMenuLastHover = NO_REGION;
  int32_t lastSubMenuChoice = 0;
  bool menuChoiceMade = false;  // the main window's next paint destroys the function menu

  // Warning dialog (WarningDlg): kept from one dialog to the next, 0 at program start.
  int32_t warningHover = 0;
  int32_t warningLastHover = 0;
};

}  // namespace tamblo
