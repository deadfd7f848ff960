#pragma once
// Sending the mouse its configuration: the single reports and ApplySettings, which turns the settings
// record into the full series of reports, decides which buttons the mouse hands back, arms the run
// prompt, sets the pointer speed and saves the settings.
//
// Any thread may call these: the window thread, and the executor (DPI buttons, next configuration).
// Each report is built in the caller's own buffer and sent under the link's send lock, so two reports
// never mix. No lock is held across the colour-pick message, which waits for the user.

#include <functional>
#include <string>

#include "device/DeviceLink.h"
#include "device/FeatureReports.h"
#include "device/HandOff.h"
#include "platform/PointerSpeed.h"
#include "platform/Ui.h"
#include "settings/SettingsStore.h"

namespace tamblo {

// Shown when a button holds the colour pick, which the mouse cannot do.
inline constexpr const char* COLOUR_PICK_MESSAGE = "取色键无效,请设置为其他键";

struct FeatureProtocolDeps {
  DeviceLink& link;
  SettingsStore& store;
  RunState& run;
  Ui& ui;
  PointerSpeed& pointerSpeed;
  std::string configPath;
  std::function<void()> startPromptBlink;  // the run prompt's blinking (the window's animation)
};

class FeatureProtocol {
 public:
  explicit FeatureProtocol(FeatureProtocolDeps deps);

  // Pads the command to featureReportLength and sends it; a failed send is ignored.
  void SendFeatureReport(const FeatureCommand& command);
  // The DPI report of level 0..3 from the applied copies appliedDpiSet and appliedLedStatus.
  void SendDpiReport(int level);
  // The report of the close procedure.
  void SendCloseReport();
  // Leave: the program is closing, and the close procedure has put the pointer speed back.
  enum class PointerSpeedUse { Set, Leave };
  void ApplySettings(PointerSpeedUse pointerSpeed = PointerSpeedUse::Set);

 private:
  // Steps 4.1 to 4.4 for button 1..6.
  void applyButton(int button);

  FeatureProtocolDeps deps_;
};

// The system pointer speed for the dpiSpeed choice: 8 gives 7, anything else itself.
int PointerSpeedForChoice(uint8_t dpiSpeed);

}  // namespace tamblo
