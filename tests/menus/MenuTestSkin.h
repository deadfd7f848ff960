#pragma once
// A small skin on disk for the popup-menu widget tests: every picture a flat colour per state,
// menu masks with rows of 30 pixels, a warning mask with a cut corner, and a layout with the six
// function slots along the main window's bottom edge; and the real main window with its popup
// menus on that skin.

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <string>

#include "macro/MacroStore.h"
#include "settings/SettingsStore.h"
#include "skin/SkinLayout.h"
#include "ui/mainwindow/CTambloDlg.h"
#include "ui/mainwindow/InteractionState.h"
#include "ui/mainwindow/MainWindowSeams.h"
#include "ui/menus/PopupMenus.h"

namespace tamblo::test {

inline const QColor MENU_NORMAL_COLOR(30, 30, 30);
inline const QColor MENU_OVER_COLOR(0, 200, 0);
inline const QColor MENU_DOWN_COLOR(0, 0, 200);
inline const QColor WARNING_NORMAL_COLOR(60, 60, 60);
inline const QColor WARNING_OVER_COLOR(200, 200, 0);

inline constexpr int MAIN_WIDTH = 400, MAIN_HEIGHT = 300;
inline constexpr int MENU_WIDTH = 150, MENU_MASK_HEIGHT = 305;          // rows of 30, menu 301 high
inline constexpr int SUB_MENU_WIDTH = 200, SUB_MENU_MASK_HEIGHT = 360;  // rows of 30
inline constexpr int ROW = 30;
inline constexpr int WARNING_WIDTH = 300, WARNING_HEIGHT = 150;
inline constexpr int WARNING_CUT = 10;  // light top-left square of the warning mask

struct MenuTestSkin {
  QTemporaryDir dir;
  SkinLayout layout;

  MenuTestSkin() {
    Write("/menu_mask.jpg", MENU_WIDTH, MENU_MASK_HEIGHT, Qt::black);
    Write("/menu_normal.jpg", MENU_WIDTH, MENU_MASK_HEIGHT, MENU_NORMAL_COLOR);
    Write("/menu_over.jpg", MENU_WIDTH, MENU_MASK_HEIGHT, MENU_OVER_COLOR);
    Write("/menu_down.jpg", MENU_WIDTH, MENU_MASK_HEIGHT, MENU_DOWN_COLOR);
    Write("/advanced menu_mask.jpg", SUB_MENU_WIDTH, SUB_MENU_MASK_HEIGHT, Qt::black);
    Write("/advanced menu_normal.jpg", SUB_MENU_WIDTH, SUB_MENU_MASK_HEIGHT, MENU_NORMAL_COLOR);
    Write("/advanced menu_over.jpg", SUB_MENU_WIDTH, SUB_MENU_MASK_HEIGHT, MENU_OVER_COLOR);
    Write("/advanced menu_down.jpg", SUB_MENU_WIDTH, SUB_MENU_MASK_HEIGHT, MENU_DOWN_COLOR);
    Write("/warning_normal.jpg", WARNING_WIDTH, WARNING_HEIGHT, WARNING_NORMAL_COLOR);
    Write("/warning_over.jpg", WARNING_WIDTH, WARNING_HEIGHT, WARNING_OVER_COLOR);
    QImage mask(WARNING_WIDTH, WARNING_HEIGHT, QImage::Format_RGB32);
    mask.fill(Qt::black);
    for (int y = 0; y < WARNING_CUT; ++y)
      for (int x = 0; x < WARNING_CUT; ++x) mask.setPixelColor(x, y, Qt::white);
    mask.save(dir.path() + "/warning_mask.bmp", "BMP");

    // Side by side along the bottom edge, so the menus open below the window: the offscreen
    // platform gives pointer moves to the first window under the pointer.
    for (int i = 0; i < 6; ++i)
      layout.mainRegions[static_cast<size_t>(17 + i)] = {10 + 64 * i, MAIN_HEIGHT - 40, 60, 40, ""};
    for (int code = 1; code <= 40; ++code)
      layout.functionNames[static_cast<size_t>(code)] = "F" + std::to_string(code);
    layout.warningRegions = {LayoutRegion{20, 100, 80, 30, "继续"}, LayoutRegion{200, 100, 80, 30, "取消"},
                             LayoutRegion{20, 20, 260, 60, "只剩这个按键是左键"}};
  }

  std::string path() const { return dir.path().toStdString(); }

  void Write(const QString& name, int width, int height, const QColor& color) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    image.save(dir.path() + name, "JPG", 100);
  }

  MainWindowSkin mainWindowSkin() const {
    MainWindowSkin s;
    s.skinDir = path();  // no page pictures: the main window paints nothing from them
    s.tables = {layout.mainRegions, layout.colorRegions, layout.advancedRegions, layout.functionNames};
    s.size = QSize(MAIN_WIDTH, MAIN_HEIGHT);
    return s;
  }
};

struct NoProfiles : ProfileActions {
  void saveConfig() override {}
  void importConfig() override {}
  void exportConfig() override {}
  void applySettings() override {}
  void selectConfig(int) override {}
  void restoreAppliedConfig() override {}
  void resetAllConfigs() override {}
};

// The main window on the test skin, its records, and the function menu and warning it opens.
struct MenuTestWindow {
  MenuTestSkin files;
  InteractionState interaction;
  SettingsStore settings;
  MacroStore macros;
  RunState run;
  NoProfiles profiles;
  CTambloDlg dlg{files.mainWindowSkin(), {interaction, settings, macros, run}, profiles};
  PopupMenus menus{{settings, macros, files.layout, files.path()}, &dlg};
};

}  // namespace tamblo::test
