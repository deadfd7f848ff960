#include "platform/session/DecimalFormat.h"

#include <charconv>
#include <cmath>

namespace tamblo {
namespace {

constexpr int SETTING_DECIMALS = 3;

}  // namespace

std::string FormatSetting(double value) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, SETTING_DECIMALS);
  return std::string(buffer, result.ptr);
}

std::optional<double> ParseSetting(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n'))
    text.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace tamblo
