#include "macro/MacroName.h"

#include <gtest/gtest.h>

namespace tamblo {
namespace {

TEST(MacroName, CutsTo19UnitsWithoutSplittingAPair) {
  const std::u16string pair = u"\U0001F600";  // two units
  const struct {
    std::u16string name;
    std::u16string cut;
  } cases[] = {
      {u"", u""},
      {u"short", u"short"},
      {std::u16string(19, u'x'), std::u16string(19, u'x')},
      {std::u16string(25, u'宏'), std::u16string(19, u'宏')},
      {std::u16string(18, u'x') + pair, std::u16string(18, u'x')},
      {std::u16string(17, u'x') + pair + u"y", std::u16string(17, u'x') + pair},
      {std::u16string(u"ab\0cd", 5), u"ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(CutMacroName(c.name), c.cut);
}

TEST(MacroName, SettingANameKeepsTheUnitsAfterItsTerminator) {
  MacroRecord record;
  record.name.fill(u'z');
  SetMacroName(record, u"abc");
  EXPECT_EQ(MacroNameOf(record), u"abc");
  EXPECT_EQ(record.name[3], u'\0');
  EXPECT_EQ(record.name[4], u'z');
  EXPECT_EQ(record.name[19], u'z');
}

TEST(MacroName, ANameWithoutTerminatorIsReadWholeAndNoFurther) {
  MacroRecord record;
  record.name.fill(u'n');
  record.repeatMode = 'x';
  EXPECT_EQ(MacroNameOf(record), std::u16string(20, u'n'));
  EXPECT_EQ(MacroNameUtf8(record), std::string(20, 'n'));
}

TEST(MacroName, ConvertsToUtf8) {
  MacroRecord record;
  SetMacroName(record, u"宏一\U0001F600");
  EXPECT_EQ(MacroNameUtf8(record), "宏一\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace tamblo
