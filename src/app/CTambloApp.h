#pragma once
// The program: the one context object that owns every process-wide record, wires the real
// services to the main window, runs the start-up sequence, the event loop and the two ways the
// program ends (the close procedure, and the mouse's removal).

#include <QObject>
#include <chrono>
#include <memory>
#include <thread>

#include "app/AppFiles.h"
#include "app/AppPaths.h"
#include "app/AppProfiles.h"
#include "app/AppRemote.h"
#include "app/DesktopServices.h"
#include "app/PowerEvents.h"
#include "app/QtUi.h"
#include "app/StartupSequence.h"
#include "app/TrayIcon.h"
#include "app/WindowBufferWarmup.h"
#include "device/DeviceLink.h"
#include "device/FeatureProtocol.h"
#include "device/HandOff.h"
#include "device/InputReader.h"
#include "engine/ExecutorThread.h"
#include "engine/Sleeper.h"
#include "macro/MacroStore.h"
#include "platform/hid/HidBackend.h"
#include "platform/hid/qt/HidChangeNotifier.h"
#include "platform/input/DeferredInputSynth.h"
#include "platform/sched/SystemRealtime.h"
#include "platform/session/DesktopSessionActions.h"
#include "settings/SettingsStore.h"
#include "skin/SkinLayout.h"
#include "skin/SkinLayoutLoader.h"
#include "ui/mainwindow/CTambloDlg.h"
#include "ui/mainwindow/InteractionState.h"
#include "ui/menus/CNuvMenu.h"
#include "ui/menus/PopupMenus.h"

namespace tamblo {

class AdvancedPage;
class MacroEditor;

inline constexpr const char* MOUSE_NAME = "Ostrel";

class CTambloApp : public QObject, private StartupSteps {
  Q_OBJECT

 public:
  explicit CTambloApp(AppPaths paths, QObject* parent = nullptr);
  ~CTambloApp() override;

  // Start-up, the event loop, and the orderly end of the worker threads. Returns the exit code.
  // startInTray: the window starts hidden in the notification area, when there is one.
  int run(bool startInTray = false);

  // Shows and restores the window; removeTrayIcon is false when a second start asked for it.
  void showWindow(bool removeTrayIcon);

  // The process-wide records.
  AppPaths paths;
  SettingsStore settings;
  MacroStore macros;
  SkinLayout layout;
  RunState runState;
  HandOff handOff;
  InteractionState interaction;

  CTambloDlg* window() const { return dlg_.get(); }

 signals:
  // The window is asked to show the records again: something in them may have changed.
  void recordsChanged();
  // Once, when the program is up: after the window's first frame, or in the event loop when it
  // starts in the tray. What the first frame need not wait for is connected here.
  void started();

 public:
  TrayIcon& tray() { return tray_; }
  // What `tamblo --status` and friends ask of the running program.
  RemoteTarget& remote() { return *remote_; }

 private:
  // StartupSteps
  void clearHandOff() override;
  void startWorkers() override;
  bool readSkinTables() override;
  void loadSettings() override;
  bool setChildControlRects() override;
  bool readWarningRegions() override;
  void shapeMainWindow() override;
  void loadMacros() override;
  void prepareMenus() override;
  bool openMouse() override;
  void reportAbsentMouse() override;
  void pause(std::chrono::milliseconds duration) override;
  void applySettings() override;

  void closeProcedure();
  void endOnRemoval();
  void destroyWindow();
  void showInTray();
  void startPromptBlink();  // any thread
  void finishStartupApply();
  void announceStarted();
  void stopWorkers();

  QtUi ui_;
  AppFiles files_;
  HidBackend hid_;
  std::unique_ptr<DeviceLink> link_;
  DesktopServices desktop_;   // key source, layout and pointer speed of this session
  DeferredInputSynth input_;  // chosen once the program is up, or at the first event
  DesktopSessionActions session_;
  std::unique_ptr<FeatureProtocol> protocol_;
  std::unique_ptr<InputReader> reader_;
  MonotonicSleeper sleeper_;
  SystemRealtime realtime_;                // for the reader and the executor
  std::unique_ptr<AppProfiles> profiles_;  // also what the executor's button functions use
  std::unique_ptr<ExecutorThread> executor_;
  std::unique_ptr<AppRemote> remote_;
  std::unique_ptr<SkinLayoutLoader> skinLoader_;
  std::unique_ptr<CTambloDlg> dlg_;
  std::unique_ptr<PopupMenus> popups_;  // the function menu and the warning dialog
  // The step list's right-click menu, made when first opened.
  std::unique_ptr<CNuvMenu> stepMenu_;
  std::unique_ptr<MacroEditor> macroEditor_;    // the macro editor's state and rules
  std::unique_ptr<AdvancedPage> advancedPage_;  // the widgets that show it
  TrayIcon tray_;
  std::unique_ptr<PowerEvents> power_;
  std::unique_ptr<HidChangeNotifier> deviceNotifier_;
  // The start-up apply runs on a thread of its own while the window is shown; not before this.
  std::chrono::steady_clock::time_point applyNotBefore_{};
  std::thread startupApply_;
  bool startupApplied_ = false;      // window thread
  WindowBufferWarmup bufferWarmup_;  // the shown window's buffer, until its first paint
  bool startedAnnounced_ = false;
  bool ending_ = false;  // the close procedure or the removal has run
  bool loopRunning_ = false;
  bool blinkPending_ = false;  // started before the window existed
};

}  // namespace tamblo
