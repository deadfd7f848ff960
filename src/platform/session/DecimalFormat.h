#pragma once
// Numbers for settings tools and IPC in the C locale's notation, whatever the user's locale.

#include <optional>
#include <string>
#include <string_view>

namespace tamblo {

// Three decimals: "-0.300", "1.000".
std::string FormatSetting(double value);
// The leading number of text (blanks around it allowed); empty when it has none.
std::optional<double> ParseSetting(std::string_view text);

}  // namespace tamblo
