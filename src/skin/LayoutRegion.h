#pragma once
// One clickable, drawable place of a skinned window, as the layout files give it.

#include <cstdint>
#include <string>

namespace tamblo {

inline constexpr uint8_t NO_REGION = 255;  // "no region" in every hover variable

struct LayoutRegion {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string label;  // UTF-8, drawn centred; may be empty

  // Right and bottom edges are exclusive. Summed in 64 bits: layout files may hold any 32-bit value.
  bool contains(int px, int py) const {
    return px >= x && py >= y && int64_t{px} < int64_t{x} + width && int64_t{py} < int64_t{y} + height;
  }
};

}  // namespace tamblo
