#pragma once
// Numbers typed into the editor's fields.

#include <cstdint>
#include <string_view>

namespace tamblo {

// Reads text the way the fields expect: leading white space, an optional sign, then digits up to
// the first other character; no digits give 0. Values beyond the int32 range saturate there, so
// a long run of digits never wraps into a small or negative number.
int32_t ReadDecimal(std::string_view text);

}  // namespace tamblo
