#include "app/AppPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "skin/SkinFiles.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;

// An XDG base folder: the variable when it is an absolute path, else the fallback under home.
std::string XdgFolder(const std::string& variable, const std::string& home, const char* fallback) {
  if (!variable.empty() && variable.front() == '/') return variable;
  return home + fallback;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  std::string home = Env("HOME");
  if (home.empty()) {
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) home = account->pw_dir;
  }
  return home;
}

// Copies from to to unless to exists; makes to's folder first.
void CopyIfMissing(const std::string& from, const std::string& to, std::vector<std::string>& failures) {
  std::error_code error;
  if (fs::exists(to, error)) return;
  fs::create_directories(fs::path(to).parent_path(), error);
  if (!error) fs::copy_file(from, to, error);
  if (error) failures.push_back(to + ": " + error.message());
}

}  // namespace

AppPaths PathsForExecutable(std::string_view exePath) {
  AppPaths paths;
  const size_t slash = exePath.rfind('/');
  std::string_view file = exePath;
  if (slash != std::string_view::npos) {
    paths.exeDir = std::string(exePath.substr(0, slash));
    file = exePath.substr(slash + 1);
  }
  const size_t dot = file.rfind('.');
  paths.programName = std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
  paths.skinDir = paths.exeDir + "/skins";
  paths.configPath = paths.exeDir + "/config.ini";
  paths.macroPath = paths.exeDir + "/Macro.dat";
  paths.dialogFolder = paths.exeDir;
  return paths;
}

std::string InstalledSkinDir(std::string_view exeDir) {
  const fs::path dir = (fs::path(exeDir) / ".." / INSTALLED_DATA_SUBDIR / "skins").lexically_normal();
  std::string text = dir.string();
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

AppPaths DecidePaths(const PathFacts& facts) {
  AppPaths paths = PathsForExecutable(facts.exePath);
  if (facts.portableConfigWritable || !facts.installedSkinsExist) return paths;
  paths.mode = PathMode::Installed;
  paths.skinDir = InstalledSkinDir(paths.exeDir);
  const std::string user = std::string("/") + USER_SUBDIR;
  paths.configPath = XdgFolder(facts.xdgConfigHome, facts.home, "/.config") + user + "/config.ini";
  paths.macroPath = XdgFolder(facts.xdgDataHome, facts.home, "/.local/share") + user + "/Macro.dat";
  paths.dialogFolder = facts.home;
  return paths;
}

PathFacts FactsOfThisProcess() {
  PathFacts facts;
  std::array<char, 4096> buffer{};
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n > 0) facts.exePath.assign(buffer.data(), static_cast<size_t>(n));
  facts.home = HomeFolder();
  facts.xdgConfigHome = Env("XDG_CONFIG_HOME");
  facts.xdgDataHome = Env("XDG_DATA_HOME");
  const std::string exeDir = PathsForExecutable(facts.exePath).exeDir;
  const std::string portableConfig = exeDir + "/config.ini";
  facts.portableConfigWritable = ::access(portableConfig.c_str(), W_OK) == 0;
  std::error_code error;
  facts.installedSkinsExist = fs::is_directory(InstalledSkinDir(exeDir), error);
  return facts;
}

AppPaths PathsOfThisProgram() {
  return DecidePaths(FactsOfThisProcess());
}

std::vector<std::string> SeedUserFiles(const AppPaths& paths) {
  std::vector<std::string> failures;
  if (paths.mode != PathMode::Installed) return failures;
  CopyIfMissing(paths.skinDir + DEFAULT_CONFIG_FILE, paths.configPath, failures);
  CopyIfMissing(paths.skinDir + std::string(DEFAULT_MACRO_FILE), paths.macroPath, failures);
  return failures;
}

}  // namespace tamblo
