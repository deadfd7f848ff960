#include "platform/session/DesktopSessionActions.h"

#include <cstdlib>
#include <vector>

#include "platform/session/DetachedStart.h"

namespace tamblo {
namespace {

constexpr const char* DEFAULT_SEARCH_PATH = "/usr/local/bin:/usr/bin:/bin";

std::string Home() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

}  // namespace

DesktopSessionActions::DesktopSessionActions(std::optional<std::string> searchPath)
    : searchPath_(std::move(searchPath)) {}

std::string DesktopSessionActions::searchPath() const {
  if (searchPath_) return *searchPath_;
  const char* path = std::getenv("PATH");
  return path ? path : DEFAULT_SEARCH_PATH;
}

void DesktopSessionActions::openComputerFolder() {
  if (auto program = FindProgram("xdg-open", searchPath())) StartDetached({*program, "/"}, Home());
}

void DesktopSessionActions::lockWorkstation() {
  std::vector<CommandLine> commands;
  std::string path = searchPath();
  if (auto program = FindProgram("loginctl", path)) commands.push_back({*program, "lock-session"});
  if (auto program = FindProgram("xdg-screensaver", path)) commands.push_back({*program, "lock"});
  if (!commands.empty()) StartDetachedUntilOneSucceeds(commands, Home());
}

void DesktopSessionActions::startCalculator() {
  startFirstInstalled(CALCULATORS);
}

void DesktopSessionActions::startCommandWindow() {
  startFirstInstalled(TERMINALS);
}

template <size_t N>
void DesktopSessionActions::startFirstInstalled(const std::array<const char*, N>& programs) {
  std::string path = searchPath();
  for (const char* name : programs) {
    if (auto program = FindProgram(name, path)) {
      StartDetached({*program}, Home());
      return;
    }
  }
}

}  // namespace tamblo
