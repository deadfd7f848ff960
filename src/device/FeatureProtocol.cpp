#include "device/FeatureProtocol.h"

#include "device/MouseProtocol.h"
#include "settings/ConfigFile.h"
#include "settings/FunctionCodes.h"

namespace tamblo {

namespace {
// The window offers 8, 9 and 10; the lowest choice maps one step further down.
constexpr uint8_t SLOWEST_CHOICE = 8;
constexpr int SLOWEST_CHOICE_SPEED = 7;
}  // namespace

int PointerSpeedForChoice(uint8_t dpiSpeed) {
  return dpiSpeed == SLOWEST_CHOICE ? SLOWEST_CHOICE_SPEED : dpiSpeed;
}

FeatureProtocol::FeatureProtocol(FeatureProtocolDeps deps) : deps_(std::move(deps)) {}

void FeatureProtocol::SendFeatureReport(const FeatureCommand& command) {
  const auto report = PadFeatureReport(command, deps_.link.featureReportLength());
  if (!report.empty()) deps_.link.SendFeature(report);
}

void FeatureProtocol::SendDpiReport(int level) {
  if (level < 0 || level >= DPI_LEVEL_COUNT) return;  // no such level: nothing the mouse could use
  FeatureCommand command;
  {
    auto state = deps_.store.lock();
    command = DpiReport(level, state->settings.appliedDpiSet[level], state->settings.appliedLedStatus);
    state->appliedDpiLevel = level;
  }
  SendFeatureReport(command);
}

void FeatureProtocol::SendCloseReport() {
  SendFeatureReport(CloseReport());
}

void FeatureProtocol::applyButton(int button) {
  const int index = button - 1;
  int code;
  bool refused = false;
  {
    auto state = deps_.store.lock();
    code = state->settings.keyFunction[index];
    if (code == COLOUR_PICK_FUNCTION) {
      code = COLOUR_PICK_REPLACEMENT;
      state->settings.keyFunction[index] = code;
      refused = true;
    }
    state->settings.dpiStep[index] = IsKnownFunctionCode(code) ? LookupFunctionCode(code).dpiStep : 0;
  }
  if (refused) deps_.ui.message(COLOUR_PICK_MESSAGE);  // waits for OK; no lock held

  const auto hardwareCode = HardwareFunctionCode(code);
  if (!hardwareCode) return;
  SendFeatureReport(ButtonReport(hardwareButtonId[index], *hardwareCode));

  // The first button handed back to the program arms the run prompt, sent or not.
  int running = 1;
  if (*hardwareCode == REPORT_HANDED_BACK && deps_.run.driverRunning.compare_exchange_strong(running, 0)) {
    deps_.run.promptBlinkOn = 1;
    deps_.run.promptButton = button;
    if (deps_.run.promptBlinkStarted == 0) {
      deps_.run.promptBlinkStarted = 1;
      deps_.run.blinkThreadRunning = 1;  // before the start, so a thread that ends at once clears it
      if (deps_.startPromptBlink) deps_.startPromptBlink();
    }
  }
}

void FeatureProtocol::ApplySettings(PointerSpeedUse pointerSpeed) {
  deps_.run.driverRunning = 1;
  {
    auto state = deps_.store.lock();
    state->appliedConfig = state->curConfig;
  }
  // Init/CurConfig and Config6 as they are now (before a colour pick is replaced); all three
  // writes become one replacement of the file at the end.
  const AppliedSnapshot atStart = TakeAppliedSnapshot(deps_.store);

  for (int button = 1; button <= BUTTON_COUNT; ++button) applyButton(button);

  SendFeatureReport(WheelReport(deps_.store.snapshot().settings.wheelStatus));

  int32_t dpiLevel;
  {
    auto state = deps_.store.lock();
    state->settings.appliedDpiSet = state->settings.dpiSet;
    state->settings.appliedLedStatus = state->settings.ledStatus;
    dpiLevel = state->settings.dpiLevel;
  }
  SendDpiReport(dpiLevel);

  deps_.ui.repaint();

  // Left alone when the system's speed cannot even be read.
  if (pointerSpeed == PointerSpeedUse::Set && deps_.pointerSpeed.get())
    deps_.pointerSpeed.set(PointerSpeedForChoice(deps_.store.snapshot().settings.dpiSpeed));

  SaveAppliedSettings(deps_.store, deps_.configPath, atStart);
}

}  // namespace tamblo
