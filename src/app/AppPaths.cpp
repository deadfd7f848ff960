#include "app/AppPaths.h"

#include <unistd.h>

#include <array>

namespace tamblo {

AppPaths PathsForExecutable(std::string_view exePath) {
  AppPaths paths;
  const size_t slash = exePath.rfind('/');
  if (slash != std::string_view::npos) paths.exeDir = std::string(exePath.substr(0, slash));
  paths.skinDir = paths.exeDir + "/skins";
  paths.configPath = paths.exeDir + "/config.ini";
  paths.macroPath = paths.exeDir + "/Macro.dat";
  return paths;
}

AppPaths PathsOfThisProgram() {
  std::array<char, 4096> buffer{};
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  return PathsForExecutable(n > 0 ? std::string_view(buffer.data(), static_cast<size_t>(n))
                                  : std::string_view());
}

}  // namespace tamblo
