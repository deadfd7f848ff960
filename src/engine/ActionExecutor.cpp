#include "engine/ActionExecutor.h"

#include <optional>

#include "engine/ExecutorRules.h"
#include "engine/StepSchedule.h"
#include "platform/input/VirtualKeyMap.h"
#include "settings/FunctionCodes.h"

namespace tamblo {
namespace {

constexpr uint8_t VK_A = 0x41;
constexpr uint8_t VK_C = 0x43;
constexpr uint8_t VK_V = 0x56;
constexpr uint8_t VK_Z = 0x5A;

// Well under the smallest limit a realtime grant comes with (200 ms from RealtimeKit).
constexpr std::chrono::milliseconds MAX_RUN_WITHOUT_REST{50};
constexpr std::chrono::milliseconds REST{1};

}  // namespace

void ActionExecutor::perform(uint8_t code) {
  if (std::optional<int> button = ButtonOfPressCode(code)) performButton(*button);
}

void ActionExecutor::performButton(int button) {
  if (button < 0 || button >= BUTTON_COUNT) return;
  int32_t dpiStep, function;
  {
    auto state = s_.settings.lock();
    dpiStep = state->settings.dpiStep[button];
    function = state->settings.keyFunction[button];
  }
  // The step derived by the last ApplySettings wins over what keyFunction holds now.
  if (dpiStep != 0) {
    switchDpiLevel(dpiStep);
    return;
  }
  int macro = MacroIndexOfFunction(function);
  if (macro >= 0 && macro < s_.macros.macroCount()) {
    playMacro(macro);
    return;
  }
  switch (LookupFunctionCode(function).action) {
    case SoftwareAction::VolumeMute:
      volumeMute();
      break;
    case SoftwareAction::Copy:
      ctrlShortcut(VK_C);
      break;
    case SoftwareAction::Paste:
      ctrlShortcut(VK_V);
      break;
    case SoftwareAction::SelectAll:
      ctrlShortcut(VK_A);
      break;
    case SoftwareAction::Undo:
      ctrlShortcut(VK_Z);
      break;
    case SoftwareAction::CloseWindow:
      closeWindowShortcut();
      break;
    case SoftwareAction::OpenComputer:
      s_.session.openComputerFolder();
      break;
    case SoftwareAction::LockWorkstation:
      s_.session.lockWorkstation();
      break;
    case SoftwareAction::StartCalculator:
      s_.session.startCalculator();
      break;
    case SoftwareAction::StartCommandPrompt:
      s_.session.startCommandWindow();
      break;
    case SoftwareAction::NextConfig:
      s_.host.nextConfig();
      break;
    // DPI codes act only through dpiStep (above); macro codes beyond macroCount do nothing.
    default:
      break;
  }
}

void ActionExecutor::switchDpiLevel(int step) {
  int level, config;
  {
    auto state = s_.settings.lock();
    state->settings.dpiLevel = NextDpiLevel(state->settings.dpiLevel, step, state->settings.dpiSetEnable);
    level = state->settings.dpiLevel;
    config = state->curConfig;
  }
  s_.host.sendDpiReport(level);
  s_.ui.repaint();
  s_.host.saveDpiLevel(config);
}

void ActionExecutor::playMacro(int index) {
  std::optional<MacroRecord> macro = s_.macros.copyForPlayback(index);
  if (!macro) return;
  int32_t macroMode2 = s_.settings.lock()->settings.macroMode2;
  const int repetitions = MacroRepetitions(macroMode2, *macro);
  const int steps = macro->stepCount;

  StepSchedule schedule(s_.sleeper.now());
  SteadyClock::time_point lastRest = s_.sleeper.now();
  HeldInputs held;
  for (int repetition = 0; repetition < repetitions; ++repetition) {
    for (int k = 0; k < steps; ++k) {
      StepInput input = MacroStepInput(macro->events[k]);
      send(input);
      held.note(input);
      const SteadyClock::time_point now = s_.sleeper.now();
      SteadyClock::time_point deadline = schedule.next(std::chrono::milliseconds(macro->delays[k]), now);
      // A realtime thread that never blocks is stopped by the system after a while (RLIMIT_RTTIME):
      // a long run of steps with nothing to wait for rests for a moment now and then.
      if (deadline > now) {
        lastRest = deadline;
      } else if (now - lastRest > MAX_RUN_WITHOUT_REST) {
        deadline = now + REST;
        lastRest = deadline;
      }
      s_.sleeper.sleepUntil(deadline);
      if (stopRequested()) return releaseAll(held);
    }
    if (stopRequested()) return releaseAll(held);
  }
}

void ActionExecutor::send(const StepInput& input) {
  if (input.kind == StepInput::Kind::Key) s_.input.key(input.vk, input.scan, input.flags);
  if (input.kind == StepInput::Kind::MouseButton) s_.input.mouseButton(input.flags);
}

void ActionExecutor::releaseAll(const HeldInputs& held) {
  for (const StepInput& release : held.releases()) send(release);
}

void ActionExecutor::ctrlShortcut(uint8_t letter) {
  uint8_t scan = MapVirtualKeyToScan(letter);
  s_.input.key(VK_CONTROL, 0, 0);
  s_.input.key(letter, scan, 0);
  sleepMs(SHORTCUT_PAUSE_MS);
  s_.input.key(letter, scan, KEYEVENTF_KEYUP);
  s_.input.key(VK_CONTROL, 0, KEYEVENTF_KEYUP);
}

void ActionExecutor::closeWindowShortcut() {
  uint8_t scan = MapVirtualKeyToScan(VK_F4);
  s_.input.key(VK_MENU, 0, 0);
  s_.input.key(VK_F4, scan, 0);
  s_.input.key(VK_F4, scan, KEYEVENTF_KEYUP);
  s_.input.key(VK_MENU, 0, KEYEVENTF_KEYUP);
}

// A key pressed without its release stays held on Linux and repeats, so the mute key that the
// mouse's function presses is released at once.
void ActionExecutor::volumeMute() {
  s_.input.key(VK_VOLUME_MUTE, 0, 0);
  s_.input.key(VK_VOLUME_MUTE, 0, KEYEVENTF_KEYUP);
}

void ActionExecutor::sleepMs(int ms) {
  s_.sleeper.sleepUntil(s_.sleeper.now() + std::chrono::milliseconds(ms));
}

bool ActionExecutor::stopRequested() const {
  return s_.handOff.stopRequest.load(std::memory_order_acquire) != 0;
}

}  // namespace tamblo
