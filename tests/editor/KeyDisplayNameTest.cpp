#include "macro/editor/KeyDisplayName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tamblo {
namespace {

struct NameCase {
  int key;
  const char* name;
};

TEST(KeyDisplayName, NamesEachGroupAndLegend) {
  const NameCase cases[] = {
      {65, "A"},         {90, "Z"},          {48, "0"},           {57, "9"},        {8, "BACK"},
      {13, "RETURN"},    {31, "MODECHANGE"}, {32, "SPACE"},       {47, "HELP"},     {91, "LWIN"},
      {93, "APPS"},      {95, "SLEEP"},      {96, "NUMPAD0"},     {105, "NUMPAD9"}, {106, "MULTIPLY"},
      {111, "DIVIDE"},   {112, "F1"},        {121, "F10"},        {135, "F24"},     {144, "NUMLOCK"},
      {145, "SCROLL"},   {160, "LSHIFT"},    {163, "RCONTROL"},   {165, "RMENU"},   {186, ";:"},
      {187, "+"},        {188, ","},         {189, "-"},          {190, "."},       {191, "/?"},
      {192, "`~"},       {219, "[{"},        {220, "\\|"},        {221, "]}"},      {222, " ' "},
      {240, "Left_Key"}, {241, "Right_Key"}, {242, "Middle_Key"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(KeyDisplayName(static_cast<uint8_t>(c.key)), c.name) << "key " << c.key;
  }
}

// The codes without a name, as ranges: every other code must have one.
TEST(KeyDisplayName, UnnamedCodesAreExactlyTheUnrecordableOnes) {
  const std::pair<int, int> unnamed[] = {{0, 7},     {10, 11},   {14, 15},   {22, 22},   {26, 26},
                                         {58, 64},   {94, 94},   {136, 143}, {146, 159}, {166, 185},
                                         {193, 218}, {223, 239}, {243, 255}};
  std::set<int> expected;
  for (auto [lo, hi] : unnamed) {
    for (int k = lo; k <= hi; ++k) expected.insert(k);
  }
  for (int k = 0; k < 256; ++k) {
    const bool unrecordable = KeyDisplayName(static_cast<uint8_t>(k)) == NOT_RECORDABLE_TEXT;
    EXPECT_EQ(unrecordable, expected.count(k) == 1) << "key " << k;
  }
}

}  // namespace
}  // namespace tamblo
