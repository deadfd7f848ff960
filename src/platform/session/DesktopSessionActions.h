#pragma once
// SessionActions on a Linux desktop.
// - Computer folder: xdg-open of the file-system root.
// - Lock: loginctl lock-session; when that is missing or fails, xdg-screensaver lock.
// - Calculator and command window: the first installed program of CALCULATORS and TERMINALS.
// Programs start in the user's home folder.

#include <array>
#include <optional>
#include <string>

#include "platform/session/SessionActions.h"

namespace tamblo {

inline constexpr std::array<const char*, 5> CALCULATORS = {"gnome-calculator", "kcalc", "mate-calc",
                                                           "galculator", "xcalc"};
inline constexpr std::array<const char*, 5> TERMINALS = {"x-terminal-emulator", "gnome-terminal", "konsole",
                                                         "xfce4-terminal", "xterm"};

class DesktopSessionActions : public SessionActions {
 public:
  // searchPath empty: PATH at the time of each call.
  explicit DesktopSessionActions(std::optional<std::string> searchPath = std::nullopt);

  void openComputerFolder() override;
  void lockWorkstation() override;
  void startCalculator() override;
  void startCommandWindow() override;

 private:
  std::string searchPath() const;
  template <size_t N>
  void startFirstInstalled(const std::array<const char*, N>& programs);

  std::optional<std::string> searchPath_;
};

}  // namespace tamblo
