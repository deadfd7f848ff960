#pragma once
// The text the step list shows for a macro key code.

#include <cstdint>
#include <string>

namespace tamblo {

// Text of a key that cannot be recorded or played as a key.
inline constexpr const char* NOT_RECORDABLE_TEXT = "不可录制";

// UTF-8 display name of a key code: letters and digits as themselves, the other keyboard keys by
// their virtual-key name or legend, the three mouse buttons by name, "不可录制" for the rest.
std::string KeyDisplayName(uint8_t key);

}  // namespace tamblo
