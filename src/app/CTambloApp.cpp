#include "app/CTambloApp.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSystemTrayIcon>
#include <QThread>
#include <cstdio>
#include <thread>

#include "app/AfterFirstPaint.h"
#include "app/CloseProcedure.h"
#include "app/FirstFrameReport.h"
#include "macro/MacroFile.h"
#include "settings/ConfigFile.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImage.h"
#include "skin/WindowShape.h"
#include "ui/advanced/AdvancedPage.h"
#include "ui/advanced/CEditableListBox.h"
#include "ui/mainwindow/ProgramIcon.h"
#include "ui/menus/CNuvMenu.h"
#include "ui/menus/MenuResources.h"

namespace tamblo {
namespace {

constexpr QSize FALLBACK_WINDOW_SIZE(800, 600);

std::string AbsentMouseText() {
  return std::string("请插入【") + MOUSE_NAME + "】USB鼠标";
}

}  // namespace

CTambloApp::CTambloApp(AppPaths appPaths, QObject* parent)
    : QObject(parent),
      paths(std::move(appPaths)),
      ui_(QString::fromUtf8(MAIN_WINDOW_TITLE)),  // message boxes carry the program's title
      files_([this](const std::string& text) { ui_.post([this, text] { ui_.message(text); }); }),
      hid_(CreateHidBackend()),
      link_(std::make_unique<DeviceLink>(*hid_.access, ui_)),
      input_([this, options = desktop_.inputOptions()] {
        InputBackend chosen = SelectInputBackend(options);
        if (!chosen.unavailableMessage.empty()) {
          std::fprintf(stderr, "%s\n", chosen.unavailableMessage.c_str());
          ui_.post([this, text = chosen.unavailableMessage] {
            if (!ending_) ui_.message(text);  // not while the program ends
          });
        }
        return chosen;
      }) {
  settings.useFiles(files_.files());
  macros.useFiles(files_.files());
  protocol_ = std::make_unique<FeatureProtocol>(FeatureProtocolDeps{*link_, settings, runState, ui_,
                                                                    desktop_.pointerSpeed(), paths.configPath,
                                                                    [this] { startPromptBlink(); }});
  reader_ = std::make_unique<InputReader>(*link_, settings, handOff, runState, ui_);
  macroEditor_ = std::make_unique<MacroEditor>(
      MacroEditorDeps{macros, ui_, paths.dialogFolder, paths.macroPath, desktop_.createKeySource(), nullptr});
  profiles_ = std::make_unique<AppProfiles>(AppProfilesDeps{
      settings,
      *protocol_,
      desktop_,
      ui_,
      interaction,
      {macros, *macroEditor_, ui_, paths.skinDir + std::string(DEFAULT_MACRO_FILE), paths.macroPath},
      paths.dialogFolder,
      paths.configPath});
  executor_ = std::make_unique<ExecutorThread>(
      ExecutorServices{input_, session_, *profiles_, ui_, settings, macros, handOff, sleeper_});
  reader_->setRealtime(&realtime_);
  executor_->setRealtime(&realtime_);

  ui_.setHandlers({[this] { closeProcedure(); }, [this] { endOnRemoval(); }});
  connect(&ui_, &QtUi::repainted, this, &CTambloApp::recordsChanged);
  remote_ = std::make_unique<AppRemote>(AppRemoteDeps{settings, *profiles_, ui_, *link_, ending_});

  connect(&tray_, &TrayIcon::showWindowRequested, this, [this] { showWindow(true); });
  connect(&tray_, &TrayIcon::exitRequested, this, [this] { closeProcedure(); });
  // Chosen once the program is up: the choice's X requests would wait among the window's own.
  connect(this, &CTambloApp::started, this, [this] { input_.start(); });
}

CTambloApp::~CTambloApp() {
  stopWorkers();
}

int CTambloApp::run(bool startInTray) {
  RunStartup(*this);
  if (!ending_) {
    AfterFirstPaint(*dlg_, [this] { announceStarted(); });
    // Watched last, so told first: what the program does once it is up comes after the frame.
    ReportFirstFrame(*dlg_);
    if (startInTray && QSystemTrayIcon::isSystemTrayAvailable()) {
      showInTray();
      QMetaObject::invokeMethod(this, &CTambloApp::announceStarted, Qt::QueuedConnection);
    } else {
      dlg_->show();
      bufferWarmup_.start(*dlg_);
      dlg_->prepareFirstPaint();
    }
  }
  finishStartupApply();
  bufferWarmup_.wait();
  if (!ending_) {
    // What the apply added to the window (the prompt's mark) is decoded while the loop turns to
    // the first paint.
    if (dlg_->isVisible()) dlg_->prefetchPartsForNextPaint();
    if (!desktop_.pointerSpeedUnavailable().empty())
      std::fprintf(stderr, "%s\n", desktop_.pointerSpeedUnavailable().c_str());
    loopRunning_ = true;
    QApplication::exec();
    loopRunning_ = false;
    // The loop ended from outside (a termination signal, the session's end): close as the tray's
    // exit does.
    closeProcedure();
  }
  stopWorkers();
  files_.flush();
  advancedPage_.reset();
  popups_.reset();
  stepMenu_.reset();
  dlg_.reset();
  return 0;
}

// --- start-up steps -------------------------------------------------------------------------

void CTambloApp::clearHandOff() {
  handOff.pendingAction = 0;
  handOff.stopRequest = 0;
}

void CTambloApp::startWorkers() {
  reader_->start();
  executor_->start();
  // The blink ends at once while driverRunning is still 1; the window runs it once it exists.
  runState.blinkThreadRunning = 1;
  blinkPending_ = true;
}

bool CTambloApp::readSkinTables() {
  skinLoader_ = std::make_unique<SkinLayoutLoader>(paths.skinDir, layout, ui_);
  return skinLoader_->readMainRegions() && skinLoader_->readFunctionNames() &&
         skinLoader_->readColorRegions() && skinLoader_->readAdvancedRegions() &&
         skinLoader_->readChildControlRecords();
}

void CTambloApp::loadSettings() {
  LoadCurrentConfig(settings, paths.configPath);
}

bool CTambloApp::setChildControlRects() {
  return skinLoader_->setChildControlRects();
}

bool CTambloApp::readWarningRegions() {
  return skinLoader_->readWarningRegions();
}

void CTambloApp::shapeMainWindow() {
  const MainWindowShape shape = ShapeMainWindow(paths.skinDir, layout.childControlRects);
  MainWindowSkin skin;
  skin.skinDir = paths.skinDir;
  skin.tables = {layout.mainRegions, layout.colorRegions, layout.advancedRegions, layout.functionNames};
  if (shape.loaded) {
    skin.size = QSize(shape.width, shape.height);
    skin.windowRegion = shape.windowRegion;
    skin.repaintRegion = shape.repaintRegion;
  } else {
    // Without a mask the window stays a rectangle the size of its page picture.
    const QImage page = LoadSkinImage(paths.skinDir, MAIN_NORMAL);
    skin.size = page.isNull() ? FALLBACK_WINDOW_SIZE : page.size();
  }
  dlg_ = std::make_unique<CTambloDlg>(std::move(skin),
                                      MainWindowRecords{interaction, settings, macros, runState}, *profiles_);
  // The window's icon is drawn once the window is up (about 1.5 ms with its upload): the taskbar
  // takes an icon that comes a moment later as well.
  connect(this, &CTambloApp::started, dlg_.get(), [this] { dlg_->setWindowIcon(ProgramIcon()); });
  connect(dlg_.get(), &CTambloDlg::closeRequested, this, [this] { closeProcedure(); });
  connect(dlg_.get(), &CTambloDlg::showInTrayRequested, this, [this] { showInTray(); });
  ui_.setWindow(dlg_.get());
  profiles_->setDialogOwner(dlg_.get());
  popups_ =
      std::make_unique<PopupMenus>(PopupMenuServices{settings, macros, layout, paths.skinDir}, dlg_.get());
  dlg_->setFunctionMenuHost(popups_.get());
  AdvancedPageDeps page{dlg_.get(), *macroEditor_, layout.childControlRects,
                        [this](const FileDialogRequest& request) { return profiles_->chooseFile(request); },
                        [this](QPoint at) {
                          // Few ever open it: made then, it spares every start its menu (about
                          // 0.3 ms and 80 kB).
                          if (!stepMenu_) stepMenu_ = CNuvMenu::Load(STEP_CONTEXT_MENU_RESOURCE, dlg_.get());
                          return stepMenu_->track(at);
                        }};
  advancedPage_ = std::make_unique<AdvancedPage>(std::move(page));
  dlg_->setAdvancedPageHost(advancedPage_.get());
  if (blinkPending_) {
    blinkPending_ = false;
    dlg_->startPromptBlink();
  }
}

void CTambloApp::loadMacros() {
  LoadMacros(macros, paths.macroPath, [this](std::string_view text) { ui_.message(text); });
}

void CTambloApp::prepareMenus() {
  interaction.functionMenuOpen = false;
  macroEditor_->resetSelectedRow();
  tray_.setMenu(CreateOwnerDrawnMenu(TRAY_MENU_RESOURCE));
  // Power events are listened for once the program is up: the system bus's replies need not hold
  // up the first frame, and the start-up has just applied the settings anyway.
  connect(this, &CTambloApp::started, this, [this] {
    power_ = std::make_unique<PowerEvents>();
    connect(power_.get(), &PowerEvents::powerEvent, this, [this] { protocol_->ApplySettings(); });
  });
  // Device changes reach the window from here on.
  if (hid_.monitor) {
    deviceNotifier_ = std::make_unique<HidChangeNotifier>(
        *hid_.monitor, [this](const HidDeviceChange& change) { link_->OnDeviceChange(change); });
  }
}

bool CTambloApp::openMouse() {
  return link_->OpenMouse();
}

void CTambloApp::reportAbsentMouse() {
  ui_.message(AbsentMouseText());
  closeProcedure();
}

void CTambloApp::pause(std::chrono::milliseconds duration) {
  // Not slept here: the apply waits out what is left of it.
  applyNotBefore_ = std::chrono::steady_clock::now() + duration;
}

void CTambloApp::applySettings() {
  if (ending_) {
    // After the absent-mouse message the program is ending: the system keeps the neutral speed the
    // close procedure set, not the one of a mouse that is not there.
    std::this_thread::sleep_until(applyNotBefore_);
    protocol_->ApplySettings(FeatureProtocol::PointerSpeedUse::Leave);
    return;
  }
  // The mouse's replies are waited for on a thread of its own while the window is being shown;
  // run() waits for the apply before the event loop, so the first frame shows what it applied.
  startupApply_ = std::thread([this, notBefore = applyNotBefore_] {
    std::this_thread::sleep_until(notBefore);
    protocol_->ApplySettings(FeatureProtocol::PointerSpeedUse::Set);
    ui_.post([this] { startupApplied_ = true; });
  });
}

void CTambloApp::finishStartupApply() {
  // What the apply asks of the window (a message, a repaint, the prompt's blink) is done here, in
  // the order it asked, as it would have been had the apply run on this thread.
  if (!startupApply_.joinable()) return;
  ui_.servePostedUntil([this] { return startupApplied_; });
  startupApply_.join();
}

void CTambloApp::announceStarted() {
  if (startedAnnounced_) return;  // a window that started in the tray paints later too
  startedAnnounced_ = true;
  emit started();
}

// --- the window's life ----------------------------------------------------------------------

void CTambloApp::startPromptBlink() {
  ui_.onUiThread([this] {
    if (dlg_) {
      dlg_->startPromptBlink();
    } else {
      blinkPending_ = true;
    }
  });
}

void CTambloApp::showInTray() {
  if (dlg_) ShowInTray(tray_, *dlg_);
}

void CTambloApp::showWindow(bool removeTrayIcon) {
  if (dlg_ && !ending_) ShowFromTray(tray_, *dlg_, removeTrayIcon);
}

void CTambloApp::closeProcedure() {
  if (ending_) return;
  ending_ = true;
  RunCloseProcedure({input_, desktop_.pointerSpeed(), [this] { tray_.remove(); },
                     [this] { return link_->writeHandleState() == HandleState::Opened; },
                     [this] { protocol_->SendCloseReport(); }, [this] { destroyWindow(); }});
  files_.flush();
}

void CTambloApp::endOnRemoval() {
  if (ending_) return;
  ending_ = true;
  link_->deviceConnected = false;
  RunRemovalEnd({input_, desktop_.pointerSpeed(), [this] { tray_.remove(); }, [] { return false; }, [] {},
                 [this] { destroyWindow(); }});
}

void CTambloApp::destroyWindow() {
  if (dlg_) dlg_->hide();
  if (loopRunning_) QCoreApplication::exit(0);
}

void CTambloApp::stopWorkers() {
  // A worker waiting for a message box is released first, so every join returns.
  ui_.shutDown();
  if (startupApply_.joinable()) startupApply_.join();
  if (executor_) executor_->requestStop();
  if (reader_) reader_->stop();
  if (executor_) executor_->stop();
  if (link_) link_->ReleaseHandles();
}

}  // namespace tamblo
