#include "platform/session/GnomePointerSpeed.h"

#include "platform/session/DecimalFormat.h"
#include "platform/session/PointerSpeedMapping.h"
#include "platform/session/ToolRun.h"

namespace tamblo {

GnomePointerSpeed::GnomePointerSpeed(std::string gsettingsProgram) : program_(std::move(gsettingsProgram)) {}

std::optional<std::string> GnomePointerSpeed::readValue() {
  std::optional<std::string> out = RunTool(program_, {"get", GNOME_MOUSE_SCHEMA, GNOME_SPEED_KEY});
  if (!out) return std::nullopt;
  while (!out->empty() && (out->back() == '\n' || out->back() == ' ')) out->pop_back();
  if (!ParseSetting(*out)) return std::nullopt;
  return out;
}

void GnomePointerSpeed::writeValue(const std::string& value) {
  RunTool(program_, {"set", GNOME_MOUSE_SCHEMA, GNOME_SPEED_KEY, value});
}

std::optional<int> GnomePointerSpeed::get() {
  const std::optional<std::string> value = readValue();
  if (!value) return std::nullopt;
  return SpeedForLibinputAccel(static_cast<float>(*ParseSetting(*value)));
}

void GnomePointerSpeed::set(int speed) {
  if (!original_) original_ = readValue();
  writeValue(FormatSetting(LibinputAccelForSpeed(speed)));
}

void GnomePointerSpeed::restore() {
  // Never changed, nothing to give back; the user's own value stays as it is.
  if (original_) writeValue(*original_);
}

}  // namespace tamblo
