#pragma once
// The program keeps every file beside itself: the skin folder, config.ini and Macro.dat.

#include <string>
#include <string_view>

namespace tamblo {

struct AppPaths {
  std::string exeDir;  // the executable's folder, no trailing separator
  std::string skinDir;
  std::string configPath;
  std::string macroPath;
};

// Paths for an executable at exePath; a path without a separator gives an empty exeDir.
AppPaths PathsForExecutable(std::string_view exePath);
// Paths of the running program (/proc/self/exe).
AppPaths PathsOfThisProgram();

}  // namespace tamblo
