#pragma once
// The number conversion every stored value goes through: leading blanks, one optional sign, then
// decimal digits up to the first other character. No digits give 0; a value beyond 32 bits
// saturates.

#include <cstdint>
#include <string_view>

namespace tamblo {

int32_t ParseLeadingInt(std::string_view text);
int32_t ParseLeadingInt(std::u16string_view text);

}  // namespace tamblo
