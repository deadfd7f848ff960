#pragma once
// A ProfileHost that records what the operations ask for, repaints of its ui among them. Its
// applySettings does to the file and the record what the real one does (current number, applied
// snapshot, current section, what the mouse holds), without a mouse.

#include <optional>
#include <string>
#include <vector>

#include "common/RecordingUi.h"
#include "settings/ConfigFile.h"
#include "settings/Profiles.h"

namespace tamblo::test {

class RecordingProfileHost : public ProfileHost {
 public:
  RecordingProfileHost(SettingsStore& store, std::string configPath)
      : store_(store), configPath_(std::move(configPath)) {
    ui.onRepaint = [this] { calls.push_back("repaint"); };
  }

  void applySettings() override {
    calls.push_back("apply");
    {
      auto state = store_.lock();
      state->appliedConfig = state->curConfig;
      state->appliedDpiLevel = state->settings.dpiLevel;
    }
    SaveAppliedSettings(store_, configPath_, TakeAppliedSnapshot(store_));
  }
  std::optional<std::string> chooseFile(const FileDialogRequest& request) override {
    calls.push_back(request.kind == FileDialogKind::Save ? "save dialog" : "open dialog");
    requests.push_back(request);
    return chosenFile;
  }
  void resetMacros() override { calls.push_back("reset macros"); }

  std::optional<std::string> chosenFile;
  std::vector<std::string> calls;
  RecordingUi ui;
  std::vector<FileDialogRequest> requests;

 private:
  SettingsStore& store_;
  std::string configPath_;
};

}  // namespace tamblo::test
