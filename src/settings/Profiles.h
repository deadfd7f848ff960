#pragma once
// Whole-configuration operations: switching, stepping, restoring the applied snapshot, export,
// import and the factory reset. What they need of the rest of the program goes through
// ProfileHost, and repaints through Ui.

#include <optional>
#include <string>

#include "platform/Ui.h"
#include "settings/SettingsStore.h"

namespace tamblo {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::string filterName;        // "All Files(*.ini)"
  std::string filterPattern;     // "*.ini"
  std::string defaultExtension;  // "ini" for saving, "" for opening
  std::string startFolder;       // the executable's folder
  bool promptOverwrite = false;  // ask before replacing an existing file
};

class ProfileHost {
 public:
  virtual ~ProfileHost() = default;
  // Sends the record to the mouse and saves it (device link).
  virtual void applySettings() = 0;
  // The open or save dialog, owned by the main window; empty when cancelled.
  virtual std::optional<std::string> chooseFile(const FileDialogRequest& request) = 0;
  // The macro step of the factory reset: default macros loaded, list refreshed, Macro.dat saved.
  virtual void resetMacros() = 0;
};

struct ProfileContext {
  SettingsStore& store;
  ProfileHost& host;
  Ui& ui;
  std::string exeDir;      // no trailing slash
  std::string configPath;  // exeDir + "/config.ini"
};

inline constexpr const char* CONFIG_FILE_FILTER_NAME = "All Files(*.ini)";
inline constexpr const char* CONFIG_FILE_FILTER_PATTERN = "*.ini";
inline constexpr const char* CONFIG_FILE_EXTENSION = "ini";

// n = 1..5; other numbers are ignored.
void SelectConfig(ProfileContext& context, int n);
// Any thread: the next configuration (5 -> 1, and 0 -> 1) made current and loaded. The caller
// applies it to the mouse at once and repaints.
void LoadNextConfig(SettingsStore& store, const std::string& configPath);
// Drops unapplied changes: the configuration number last applied becomes current again, Config6
// gets the DPI level last sent to the mouse, then is loaded. The caller repaints.
void RestoreAppliedConfig(ProfileContext& context);
void ExportConfig(ProfileContext& context);
// A chosen file without a Config7 section leaves the record as it was.
void ImportConfig(ProfileContext& context);
void ResetAllConfigs(ProfileContext& context);

}  // namespace tamblo
