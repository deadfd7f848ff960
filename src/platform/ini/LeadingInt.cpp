#include "platform/ini/LeadingInt.h"

#include <limits>

namespace tamblo {
namespace {

template <typename Char>
bool IsBlank(Char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <typename Char>
int32_t Parse(std::basic_string_view<Char> text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) value = limit;  // saturate; keeps the loop free of overflow
  }
  if (negative) return static_cast<int32_t>(-value);
  return value >= limit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(value);
}

}  // namespace

int32_t ParseLeadingInt(std::string_view text) {
  return Parse(text);
}
int32_t ParseLeadingInt(std::u16string_view text) {
  return Parse(text);
}

}  // namespace tamblo
