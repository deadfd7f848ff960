#pragma once
// Performs the function of a button the mouse handed back: a DPI switch, a macro, a shortcut,
// a program, the lock or the next configuration. Runs on the executor thread; every service it
// uses is a seam.

#include <cstdint>

#include "device/HandOff.h"
#include "engine/ExecutorHost.h"
#include "engine/ExecutorRules.h"
#include "engine/Sleeper.h"
#include "macro/MacroStore.h"
#include "platform/Ui.h"
#include "platform/input/InputSynth.h"
#include "platform/session/SessionActions.h"
#include "settings/SettingsStore.h"

namespace tamblo {

struct ExecutorServices {
  InputSynth& input;
  SessionActions& session;
  ExecutorHost& host;
  Ui& ui;  // repaints
  SettingsStore& settings;
  MacroStore& macros;
  HandOff& handOff;  // stopRequest is read between macro steps
  Sleeper& sleeper;
};

class ActionExecutor {
 public:
  explicit ActionExecutor(const ExecutorServices& services) : s_(services) {}

  // The function of the button whose press code is code; a code of no button does nothing.
  void perform(uint8_t code);
  // button 0..5 (button 1..6 of the settings).
  void performButton(int button);
  // Moves dpiLevel by step, then sends the DPI report, repaints and saves the level, whether or
  // not the level changed.
  void switchDpiLevel(int step);
  // Plays macro index (a copy taken now), unless the index is not below macroCount. A stop request
  // ends it after the step in progress, and what it still holds is released.
  void playMacro(int index);

 private:
  void send(const StepInput& input);
  void releaseAll(const HeldInputs& held);  // a macro cut short lets go of what it pressed
  void ctrlShortcut(uint8_t letter);
  void closeWindowShortcut();
  void volumeMute();
  void sleepMs(int ms);
  bool stopRequested() const;

  ExecutorServices s_;
};

}  // namespace tamblo
