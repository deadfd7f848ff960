#pragma once
// The main window: frameless, shaped by the skin's mask, painted entirely from the skin pictures
// by the paint plan, with the pointer handled by PointerDispatch. Three pages: main, advanced
// (with the macro editor's child controls on top) and colour.
//
// Plug-in points (see MainWindowSeams.h): setFunctionMenuHost() for the function menu and the
// warning dialog, setAdvancedPageHost() for the macro editor. The application listens to
// showInTrayRequested() and closeRequested() (the close procedure is the application's).

#include <QPoint>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <string>
#include <string_view>
#include <unordered_map>

#include "device/HandOff.h"
#include "macro/MacroStore.h"
#include "settings/SettingsStore.h"
#include "ui/mainwindow/Animations.h"
#include "ui/mainwindow/InteractionState.h"
#include "ui/mainwindow/MainWindowSeams.h"
#include "ui/mainwindow/PageTables.h"
#include "ui/mainwindow/PaintPlan.h"
#include "ui/mainwindow/PointerDispatch.h"
#include "ui/mainwindow/SkinImageCache.h"

namespace tamblo {

inline constexpr const char* MAIN_WINDOW_TITLE = "Ostrel游戏鼠驱动";

struct MainWindowSkin {
  std::string skinDir;  // no trailing separator
  PageTables tables;
  QSize size;             // the page picture's size: the area each paint covers
  QRegion windowRegion;   // empty: no shape (the mask could not be read)
  QRegion repaintRegion;  // the shape less the macro editor's name field and lists
};

struct MainWindowRecords {
  InteractionState& interaction;
  SettingsStore& settings;
  MacroStore& macros;
  RunState& run;
};

class CTambloDlg : public QWidget, private WindowShell {
  Q_OBJECT

 public:
  CTambloDlg(MainWindowSkin skin, MainWindowRecords records, ProfileActions& profiles,
             QWidget* parent = nullptr);
  ~CTambloDlg() override;

  void setFunctionMenuHost(FunctionMenuHost* host) { menus_.target = host; }
  void setAdvancedPageHost(AdvancedPageHost* host) { advanced_.target = host; }

  // UI thread only. The blink's running flag has been set by the caller.
  void startPromptBlink() override;
  // Readies the first paint while start-up waits for the mouse anyway: the parts of the pictures
  // it copies are decoded on a thread meanwhile, and the song font's glyph tables are loaded
  // (about 10 ms) by measuring the prompt, for the paint and the blink.
  void prepareFirstPaint();
  // Decodes on a thread the parts of pictures the next paint copies that are not held yet (once
  // the start-up apply has shown the prompt's mark, say).
  void prefetchPartsForNextPaint();
  const MainWindowSkin& skin() const { return skin_; }
  // What the next paint would draw (for tests and screenshots of the logic).
  PaintPlan planPaint() const;
  int paintCount() const { return paintCount_; }

 signals:
  void showInTrayRequested();
  void closeRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What a paint draws from: the records, the skin's tables and the page's own state.
  PaintInputs paintInputs() const;
  struct Animation {
    QTimer timer;
    bool paused = false;  // stopped while the window is hidden; goes on when it is shown
  };

  // WindowShell
  void repaintNow(RepaintArea area) override;
  void invalidate() override { update(); }
  void startWindowMove() override;
  void minimise() override { showMinimized(); }
  void showInTray() override { emit showInTrayRequested(); }
  ScreenPoint windowOrigin() override;
  void startLedPreview() override;

  void BlinkStep();
  void PreviewStep();
  QRegion PromptBlinkRegion() const;
  // The size of text in the song font, measured once.
  TextSize measureText(std::string_view text) const;
  bool Running(const Animation& animation) const;
  void Resume(Animation& animation);  // now, or when the window is shown

  // Forward to the plugged-in part, or do nothing while none is plugged in.
  struct MenuSeam : FunctionMenuHost {
    FunctionMenuHost* target = nullptr;
    int askWarning(ScreenPoint anchor) override {
      return target ? target->askWarning(anchor) : WARNING_CONTINUE;
    }
    void openFunctionMenu(int slot, ScreenPoint anchor) override {
      if (target) target->openFunctionMenu(slot, anchor);
    }
    void closeFunctionMenu() override {
      if (target) target->closeFunctionMenu();
    }
    void beforePaint() override {
      if (target) target->beforePaint();
    }
  };
  struct AdvancedSeam : AdvancedPageHost {
    AdvancedPageHost* target = nullptr;
    void createControls() override {
      if (target) target->createControls();
    }
    void refreshMacroList() override {
      if (target) target->refreshMacroList();
    }
    void destroyControls() override {
      if (target) target->destroyControls();
    }
    void regionPressed(int region) override {
      if (target) target->regionPressed(region);
    }
    void rightButtonReleased(int x, int y) override {
      if (target) target->rightButtonReleased(x, y);
    }
    RecorderView recorderView() const override { return target ? target->recorderView() : RecorderView{}; }
  };

  MainWindowSkin skin_;
  MainWindowRecords records_;
  MenuSeam menus_;
  AdvancedSeam advanced_;
  LedPreviewState previewState_;
  PromptBlink blink_;
  LedPreview preview_;
  Animation blinkAnimation_;
  Animation previewAnimation_;
  PointerDispatch dispatch_;
  SkinImageCache images_;
  static constexpr size_t TEXT_SIZES_KEPT = 256;  // more are measured anew
  mutable std::unordered_map<std::string, TextSize> textSizes_;
  mutable int measuredDpi_ = 0;
  int paintCount_ = 0;
  bool onScreen_ = false;    // shown, and neither hidden nor minimised since
  bool manualDrag_ = false;  // the window system could not move the window itself
  QPoint dragOffset_;
};

}  // namespace tamblo
