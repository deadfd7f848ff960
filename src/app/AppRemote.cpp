#include "app/AppRemote.h"

#include <string>

namespace tamblo {
namespace {
constexpr const char* ENDING = "the driver is ending";
}  // namespace

RemoteAnswer AppRemote::selectAndApplyConfig(int n) {
  if (d_.ending) return Refused(RemoteError::Unavailable, ENDING);
  if (const std::string problem = CheckConfigNumber(n); !problem.empty())
    return Refused(RemoteError::BadValue, problem);
  d_.profiles.selectConfig(n);
  d_.profiles.applySettings();
  return Done();
}

RemoteAnswer AppRemote::nextConfig() {
  if (d_.ending) return Refused(RemoteError::Unavailable, ENDING);
  d_.profiles.nextConfig();
  return Done();
}

RemoteAnswer AppRemote::setDpiLevel(int level) {
  if (d_.ending) return Refused(RemoteError::Unavailable, ENDING);
  if (const std::string problem = CheckDpiLevel(level); !problem.empty())
    return Refused(RemoteError::BadValue, problem);
  const int index = level - FIRST_REMOTE_DPI_LEVEL;
  int config = 0;
  {
    auto state = d_.settings.lock();
    // The DPI buttons skip a level switched off in the window; so does this.
    if (state->settings.dpiSetEnable[index] == 0) {
      return Refused(RemoteError::BadValue, "DPI level " + std::to_string(level) +
                                                " is switched off in configuration " +
                                                std::to_string(state->curConfig));
    }
    state->settings.dpiLevel = index;
    config = state->curConfig;
  }
  d_.profiles.sendDpiReport(index);
  d_.ui.repaint();
  d_.profiles.saveDpiLevel(config);
  return Done();
}

RemoteStatus AppRemote::status() {
  const SettingsState state = d_.settings.snapshot();
  RemoteStatus status;
  status.config = state.curConfig;
  status.dpiLevel = state.settings.dpiLevel + FIRST_REMOTE_DPI_LEVEL;
  for (std::size_t i = 0; i < status.dpiSteps.size(); ++i)
    status.dpiSteps[i] = state.settings.appliedDpiSet[i];
  status.ledMode = state.settings.appliedLedStatus;
  status.mouseAttached = d_.link.deviceConnected.load();
  return status;
}

}  // namespace tamblo
