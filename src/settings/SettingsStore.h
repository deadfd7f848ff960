#pragma once
// MouseSettings and curConfig are shared by the window, reader and executor threads.
// Every access goes through a lock; never hold one across a dialog or a blocking call.

#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/ini/IniFiles.h"
#include "settings/MouseSettings.h"

namespace tamblo {

struct SettingsState {
  // {settings, curConfig}: what a test or a start begins with; nothing has been applied yet.
  SettingsState(MouseSettings initial = {}, int32_t current = 0) : settings(initial), curConfig(current) {}

  MouseSettings settings;
  int32_t curConfig;
  // What the mouse holds, so discarding the window's changes can go back to it: the configuration
  // number last applied (the one Init/CurConfig names) and the DPI level last sent. Empty until
  // the first ApplySettings.
  std::optional<int32_t> appliedConfig;
  std::optional<int32_t> appliedDpiLevel;
};

class SettingsStore {
 public:
  // Holds the store's mutex for as long as it lives.
  class Locked {
   public:
    explicit Locked(SettingsStore& store) : lock_(store.mutex_), state_(store.state_) {}
    SettingsState* operator->() { return &state_; }
    SettingsState& operator*() { return state_; }

   private:
    std::unique_lock<std::mutex> lock_;
    SettingsState& state_;
  };

  Locked lock() { return Locked(*this); }

  SettingsState snapshot() const {
    std::lock_guard guard(mutex_);
    return state_;
  }

  void replace(const SettingsState& state) {
    std::lock_guard guard(mutex_);
    state_ = state;
  }

  // The file layer config.ini is read and saved through; set once, before other threads run.
  void useFiles(IniFiles& files) { files_ = &files; }
  IniFiles& files() const { return *files_; }

 private:
  IniFiles* files_ = &DirectIniFiles();
  mutable std::mutex mutex_;
  SettingsState state_;
};

}  // namespace tamblo
