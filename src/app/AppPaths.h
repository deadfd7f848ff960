#pragma once
// Where the program's files live, decided once at start-up.
//
// Portable: the program's folder holds a writable config.ini (the build tree, any copied folder):
// the skin folder, config.ini and Macro.dat all lie beside the executable.
// Installed: otherwise, when <prefix>/share/tamblo/skins exists beside <prefix>/bin: the skin and
// the default files are read from there, and the user's own files live in the XDG folders
// ($XDG_CONFIG_HOME/tamblo/config.ini, $XDG_DATA_HOME/tamblo/Macro.dat), seeded from the defaults.
// A folder with neither (a copied folder whose config.ini was deleted) stays portable.

#include <string>
#include <string_view>
#include <vector>

namespace tamblo {

enum class PathMode { Portable, Installed };

struct AppPaths {
  PathMode mode = PathMode::Portable;
  std::string exeDir;  // the executable's folder, no trailing separator
  std::string skinDir;
  std::string configPath;
  std::string macroPath;
  std::string programName;   // the executable's file name without extension: --help, --version
  std::string dialogFolder;  // where the import and export dialogs start
};

// What the decision depends on, gathered from the process and the file system.
struct PathFacts {
  std::string exePath;
  std::string home;           // $HOME, or the account's home folder
  std::string xdgConfigHome;  // as set; empty or relative means unset
  std::string xdgDataHome;
  bool portableConfigWritable = false;  // <exeDir>/config.ini exists and may be written
  bool installedSkinsExist = false;     // <exeDir>/../share/tamblo/skins is a folder
};

inline constexpr const char* INSTALLED_DATA_SUBDIR = "share/tamblo";
inline constexpr const char* USER_SUBDIR = "tamblo";
inline constexpr const char* DEFAULT_CONFIG_FILE = "/config.ini";  // in the skin folder

// Paths for an executable at exePath, everything beside it; a path without a separator gives an
// empty exeDir.
AppPaths PathsForExecutable(std::string_view exePath);
// The one decision between the two modes.
AppPaths DecidePaths(const PathFacts& facts);
// The installed skin folder for an executable folder: <exeDir>/../share/tamblo/skins.
std::string InstalledSkinDir(std::string_view exeDir);

PathFacts FactsOfThisProcess();
// Paths of the running program: DecidePaths(FactsOfThisProcess()).
AppPaths PathsOfThisProgram();

// Installed mode: creates the user's folders and copies the defaults (skins/config.ini,
// skins/defMacro.dat) where the user's files are missing; never overwrites. Returns one line per
// failure (path and reason); nothing to do in portable mode.
std::vector<std::string> SeedUserFiles(const AppPaths& paths);

}  // namespace tamblo
