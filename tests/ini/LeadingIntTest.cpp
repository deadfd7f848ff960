#include <gtest/gtest.h>

#include <climits>

#include "platform/ini/LeadingInt.h"

namespace tamblo {
namespace {

struct Case {
  const char* text;
  int32_t expected;
};

TEST(ParseLeadingInt, TakesBlanksOneSignAndDigitsUpToTheFirstOtherCharacter) {
  const Case cases[] = {
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"  -7", -7},
      {"\t+5", 5},
      {"--5", 0},
      {"- 5", 0},
      {"1 2", 1},
      {"007", 7},
      {"-0", 0},
      {"+", 0},
      {"3.9", 3},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseLeadingInt(std::string_view(c.text)), c.expected) << '"' << c.text << '"';
    const std::string text(c.text);
    const std::u16string wide(text.begin(), text.end());
    EXPECT_EQ(ParseLeadingInt(std::u16string_view(wide)), c.expected) << '"' << c.text << "\" as UTF-16";
  }
}

}  // namespace
}  // namespace tamblo
