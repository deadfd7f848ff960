#include <gtest/gtest.h>

#include "platform/ini/IniDocument.h"

namespace tamblo {
namespace {

struct ReadCase {
  const char* what;
  const char* file;
  const char* section;
  const char* key;
  std::size_t buffer;
  const char* expected;
};

TEST(IniRead, FindsTrimsAndCutsValues) {
  const ReadCase cases[] = {
      {"plain", "[Init]\r\nCurConfig=3\r\n", "Init", "CurConfig", 5, "3"},
      {"names ignore case", "[config1]\nk1=7\n", "CONFIG1", "K1", 5, "7"},
      {"blanks around", "[S]\n  K =  12 \t\n", "S", "K", 5, "12"},
      {"blanks in header", "[ S ]\nK=1\n", "S", "K", 5, "1"},
      {"cut to buffer - 1", "[S]\nK=123456\n", "S", "K", 5, "1234"},
      {"cut after trimming", "[S]\nK=   123456\n", "S", "K", 5, "1234"},
      {"buffer of one", "[S]\nK=9\n", "S", "K", 1, ""},
      {"buffer of zero", "[S]\nK=9\n", "S", "K", 0, ""},
      {"missing key", "[S]\nK=1\n", "S", "L", 5, ""},
      {"missing section", "[S]\nK=1\n", "T", "K", 5, ""},
      {"empty file", "", "S", "K", 5, ""},
      {"empty value", "[S]\nK=\n", "S", "K", 5, ""},
      {"value holding =", "[S]\nK=a=b\n", "S", "K", 9, "a=b"},
      {"key of the next section", "[S]\n[T]\nK=1\n", "S", "K", 5, ""},
      {"keys before any section", "K=1\n[S]\n", "S", "K", 5, ""},
      {"first of two keys", "[S]\nK=1\nK=2\n", "S", "K", 5, "1"},
      {"first of two sections", "[S]\nK=1\n[S]\nK=2\nL=3\n", "S", "L", 5, ""},
      {"comment line", "[S]\n;K=1\n", "S", "K", 5, ""},
      {"no final newline", "[S]\nK=42", "S", "K", 5, "42"},
      {"CR LF not in value", "[S]\r\nK=42\r\n", "S", "K", 9, "42"},
      {"Chinese cut by characters", "[S]\nK=中文字\n", "S", "K", 3, "中文"},
      {"pair never split",
       "[S]\nK=a\xF0\x9F\x98\x80"
       "b\n",
       "S", "K", 3, "a"},
      {"pair kept whole",
       "[S]\nK=a\xF0\x9F\x98\x80"
       "b\n",
       "S", "K", 4, "a\xF0\x9F\x98\x80"},
  };
  for (const ReadCase& c : cases) {
    const IniDocument doc = IniDocument::parse(c.file);
    EXPECT_EQ(doc.get(c.section, c.key, c.buffer), c.expected) << c.what;
  }
}

TEST(IniRead, TellsAMissingSectionFromAnEmptyOne) {
  const IniDocument doc = IniDocument::parse("[Empty]\n[Full]\nK=1\n");
  EXPECT_TRUE(doc.hasSection("empty"));
  EXPECT_FALSE(doc.hasSection("Config7"));
  EXPECT_EQ(doc.value("Empty", "K"), std::nullopt);
  EXPECT_EQ(doc.value("Full", "K"), "1");
}

}  // namespace
}  // namespace tamblo
