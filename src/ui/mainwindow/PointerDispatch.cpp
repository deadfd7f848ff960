#include "ui/mainwindow/PointerDispatch.h"

#include "settings/SettingsEdits.h"
#include "ui/mainwindow/RegionIds.h"

namespace tamblo {

int HitTest(std::span<const LayoutRegion> table, int count, int x, int y) {
  int n = std::min(count, static_cast<int>(table.size()));
  for (int i = 0; i < n; ++i) {
    if (table[static_cast<size_t>(i)].contains(x, y)) return i;
  }
  return NO_REGION;
}

void PointerDispatch::pointerMoved(int x, int y) {
  InteractionState& s = d_.state;
  s.hoverMain = HitTest(d_.tables.mainRegions,
                        s.currentPage == PAGE_MAIN ? MAIN_PAGE_HIT_COUNT : FRAME_REGION_COUNT, x, y);
  s.hoverColor = HitTest(d_.tables.colorRegions, COLOR_HIT_COUNT, x, y);
  s.hoverAdvanced = HitTest(d_.tables.advancedRegions, ADVANCED_HIT_COUNT, x, y);
  const int hovers[3] = {s.hoverMain, s.hoverColor, s.hoverAdvanced};
  for (int i = 0; i < 3; ++i) {
    if (hovers[i] == s.hoverPrevious[static_cast<size_t>(i)]) continue;
    d_.shell.repaintNow(s.currentPage == PAGE_ADVANCED ? RepaintArea::AdvancedPage : RepaintArea::Whole);
    s.hoverPrevious[static_cast<size_t>(i)] = hovers[i];
  }
}

void PointerDispatch::pointerLeft() {
  // A point left of and above the window lies in no region.
  constexpr int OUTSIDE = -1;
  pointerMoved(OUTSIDE, OUTSIDE);
}

void PointerDispatch::leftPressed() {
  InteractionState& s = d_.state;
  if (s.hoverMain != NO_REGION || s.hoverColor != NO_REGION || s.hoverAdvanced != NO_REGION) {
    s.pressedVisual = true;
    d_.shell.invalidate();
  }
  switch (s.currentPage) {
    case PAGE_MAIN:
      PressOnMainPage();
      break;
    case PAGE_ADVANCED:
      PressOnAdvancedPage();
      break;
    case PAGE_COLOR:
      PressOnColorPage();
      break;
    default:
      break;
  }
}

void PointerDispatch::PressOnMainPage() {
  InteractionState& s = d_.state;
  if (s.functionMenuOpen) {
    d_.menus.closeFunctionMenu();
    s.functionMenuOpen = false;
  }
  const int h = s.hoverMain;
  if (h == REGION_SAVE) {
    d_.profiles.saveConfig();
    d_.shell.invalidate();
  } else if (h == REGION_TAB_ADVANCED) {
    GoToAdvancedPage();
  } else if (h == REGION_TAB_COLOR) {
    GoToColorPage();
  } else if (h == REGION_IMPORT) {
    d_.profiles.importConfig();
  } else if (h == REGION_EXPORT) {
    d_.profiles.exportConfig();
  } else if (h >= REGION_FIRST_SLOT && h <= REGION_LAST_SLOT) {
    OpenFunctionMenu(h);
  } else if (h >= REGION_FIRST_DPI_ENABLE && h <= REGION_LAST_DPI_ENABLE) {
    ToggleDpiLevel(d_.settings.lock()->settings, h - REGION_FIRST_DPI_ENABLE);
  } else if (h == REGION_WHEEL_0 || h == REGION_WHEEL_1) {
    d_.settings.lock()->settings.wheelStatus = h == REGION_WHEEL_1 ? 1 : 0;
  } else if (h >= REGION_FIRST_DPI_LEVEL && h <= REGION_LAST_DPI_LEVEL) {
    SelectDpiLevel(d_.settings.lock()->settings, h - REGION_FIRST_DPI_LEVEL);
  } else if (h >= REGION_FIRST_DPI_STOP && h <= REGION_LAST_DPI_STOP) {
    SelectDpiStop(d_.settings.lock()->settings, h);
  } else if (h == NO_REGION) {
    d_.shell.startWindowMove();
  }
}

void PointerDispatch::PressOnAdvancedPage() {
  InteractionState& s = d_.state;
  if (s.hoverMain == REGION_TAB_MAIN) return GoToMainPage();
  if (s.hoverMain == REGION_TAB_COLOR) return GoToColorPage();
  const int h = s.hoverAdvanced;
  if (h >= ADV_IMPORT_MACROS && h <= ADV_REPEAT_MODE) {
    d_.advanced.regionPressed(h);
  } else if (h == ADV_TRIGGER_MODE) {
    auto locked = d_.settings.lock();
    locked->settings.macroMode2 = locked->settings.macroMode2 == 0 ? 1 : 0;
  } else if (h >= ADV_FIRST_SPEED && h <= ADV_LAST_SPEED) {
    d_.settings.lock()->settings.dpiSpeed = static_cast<uint8_t>(h);  // regions 8..10 are speeds 8..10
  } else if (h == NO_REGION && s.hoverMain == NO_REGION) {
    d_.shell.startWindowMove();
  }
}

void PointerDispatch::PressOnColorPage() {
  InteractionState& s = d_.state;
  if (s.hoverMain == REGION_TAB_MAIN) return GoToMainPage();
  if (s.hoverMain == REGION_TAB_ADVANCED) return GoToAdvancedPage();
  const int h = s.hoverColor;
  if (h >= COLOR_FIRST_LED_MODE && h <= COLOR_LAST_LED_MODE) {
    d_.settings.lock()->settings.ledStatus = static_cast<uint8_t>(h);
  } else if (h == NO_REGION && s.hoverMain == NO_REGION) {
    d_.shell.startWindowMove();
  }
}

void PointerDispatch::leftReleased() {
  InteractionState& s = d_.state;
  s.pressedVisual = false;
  d_.shell.invalidate();
  const int h = s.hoverMain;
  if (h == REGION_CLOSE) {
    s.hoverMain = NO_REGION;
    d_.profiles.restoreAppliedConfig();
    d_.shell.showInTray();
    d_.shell.invalidate();
  } else if (h == REGION_APPLY) {
    d_.profiles.applySettings();
  } else if (h >= REGION_FIRST_CONFIG && h <= REGION_LAST_CONFIG) {
    d_.profiles.selectConfig(h - REGION_FIRST_CONFIG + 1);
  } else if (h == REGION_MINIMISE) {
    s.hoverMain = NO_REGION;
    d_.shell.minimise();
  } else if (h == REGION_TRAY) {
    s.hoverMain = NO_REGION;
    d_.shell.showInTray();
  } else if (h == REGION_RESET) {
    d_.profiles.resetAllConfigs();
  }
}

void PointerDispatch::rightReleased(int x, int y) {
  if (d_.state.currentPage == PAGE_ADVANCED) d_.advanced.rightButtonReleased(x, y);
}

void PointerDispatch::GoToMainPage() {
  const bool fromAdvanced = d_.state.currentPage == PAGE_ADVANCED;
  d_.state.currentPage = PAGE_MAIN;
  StartPromptBlinkUnlessRunning();
  if (fromAdvanced) d_.advanced.destroyControls();
  d_.shell.invalidate();
}

void PointerDispatch::GoToAdvancedPage() {
  d_.state.currentPage = PAGE_ADVANCED;
  d_.advanced.createControls();
  d_.shell.repaintNow(RepaintArea::AdvancedPage);
  d_.advanced.refreshMacroList();
  d_.shell.repaintNow(RepaintArea::AdvancedPage);
}

void PointerDispatch::GoToColorPage() {
  const bool fromAdvanced = d_.state.currentPage == PAGE_ADVANCED;
  d_.state.currentPage = PAGE_COLOR;
  StartLedPreviewUnlessRunning();
  if (fromAdvanced) d_.advanced.destroyControls();
  d_.shell.invalidate();
}

void PointerDispatch::StartPromptBlinkUnlessRunning() {
  if (d_.run.blinkThreadRunning.exchange(1) == 0) d_.shell.startPromptBlink();
}

void PointerDispatch::StartLedPreviewUnlessRunning() {
  if (d_.preview.previewThreadRunning) return;
  d_.preview.previewThreadRunning = true;
  d_.shell.startLedPreview();
}

void PointerDispatch::OpenFunctionMenu(int slotRegion) {
  InteractionState& s = d_.state;
  s.selectedSlot = slotRegion;
  const int button = slotRegion - REGION_FIRST_SLOT + 1;
  const LayoutRegion& r = RegionAt(d_.tables.mainRegions, slotRegion);
  const ScreenPoint origin = d_.shell.windowOrigin();
  s.menuAnchor = {origin.x + r.x, origin.y + r.y + r.height};
  bool keepsLeftClick = AnotherButtonHoldsCode1(d_.settings.lock()->settings, button);
  if (!keepsLeftClick && d_.menus.askWarning(s.menuAnchor) == WARNING_CANCEL) return;
  d_.menus.openFunctionMenu(slotRegion, s.menuAnchor);
  s.functionMenuOpen = true;
}

}  // namespace tamblo
