#pragma once
// The running program's side of `tamblo --config N` and friends (and of the D-Bus service): each
// request done with the operations the window and the mouse buttons use. UI thread.

#include "app/AppProfiles.h"
#include "device/DeviceLink.h"
#include "remote/RemoteTarget.h"
#include "settings/SettingsStore.h"

namespace tamblo {

struct AppRemoteDeps {
  SettingsStore& settings;
  AppProfiles& profiles;  // what the window's regions and the mouse buttons' functions do
  Ui& ui;
  DeviceLink& link;
  const bool& ending;  // the close procedure or the removal has run
};

class AppRemote : public RemoteTarget {
 public:
  explicit AppRemote(AppRemoteDeps deps) : d_(deps) {}

  RemoteAnswer selectAndApplyConfig(int n) override;
  RemoteAnswer nextConfig() override;
  RemoteAnswer setDpiLevel(int level) override;
  RemoteStatus status() override;

 private:
  AppRemoteDeps d_;
};

}  // namespace tamblo
