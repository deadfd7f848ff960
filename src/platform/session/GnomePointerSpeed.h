#pragma once
// The pointer speed of a GNOME desktop: its mouse setting org.gnome.desktop.peripherals.mouse speed
// (-1..1, libinput's scale; mice only, touchpads have their own), read and written with the
// gsettings tool, so whatever settings backend the desktop uses is the one changed. GNOME keeps the
// setting across sessions: restore() puts back the value found before the first change.

#include <optional>
#include <string>

#include "platform/PointerSpeed.h"

namespace tamblo {

inline constexpr const char* GNOME_MOUSE_SCHEMA = "org.gnome.desktop.peripherals.mouse";
inline constexpr const char* GNOME_SPEED_KEY = "speed";

class GnomePointerSpeed : public PointerSpeed {
 public:
  explicit GnomePointerSpeed(std::string gsettingsProgram = "gsettings");

  std::optional<int> get() override;
  void set(int speed) override;
  void restore() override;

 private:
  std::optional<std::string> readValue();  // the value as gsettings prints it
  void writeValue(const std::string& value);

  std::string program_;
  std::optional<std::string> original_;
};

}  // namespace tamblo
