#include "macro/MacroCodec.h"

#include <gtest/gtest.h>

#include "macro/MacroSamples.h"

namespace tamblo {
namespace {

std::string Fields(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) {
    const std::string digits = std::to_string(v);
    text += std::string(3 - digits.size(), '0') + digits;
  }
  return text;
}

TEST(MacroCodec, EncodesTheKnownExample) {
  MacroRecord record;
  SetMacroName(record, u"ab");
  record.repeatMode = 0;
  record.repeatCount = 1;
  record.stepCount = 1;
  record.events[0] = {65, ACTION_PRESS};
  record.delays[0] = 30;
  const std::string text = EncodeMacroRecord(record);
  ASSERT_EQ(text.size(), 3192u);
  const std::string expected = Fields({97, 0, 98, 0, 0, 0}) + std::string(34 * 3, '0') + Fields({0, 1, 0}) +
                               Fields({1}) + Fields({65, 1, 30, 0});
  EXPECT_EQ(text.substr(0, expected.size()), expected);
}

TEST(MacroCodec, InterleavesEachStepsEventAndDelay) {
  MacroRecord record;
  record.repeatCount = 0x1234;
  record.events[254] = {7, 8};
  record.delays[254] = 0x0A0B;
  const std::string text = EncodeMacroRecord(record);
  EXPECT_EQ(text.substr(41 * 3, 6), Fields({0x34, 0x12}));  // repeatCount low byte first
  EXPECT_EQ(text.substr((44 + 4 * 254) * 3), Fields({7, 8, 0x0B, 0x0A}));
  // Record bytes 44 + 2k (event) and 554 + 2k (delay) are where the fields land.
  const MacroBytes bytes = RecordToBytes(record);
  EXPECT_EQ(bytes[44 + 2 * 254], 7);
  EXPECT_EQ(bytes[45 + 2 * 254], 8);
  EXPECT_EQ(bytes[554 + 2 * 254], 0x0B);
  EXPECT_EQ(bytes[555 + 2 * 254], 0x0A);
}

TEST(MacroCodec, EveryByteSurvivesBytesTextAndBackAgain) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const MacroRecord record = test::RandomRecord(seed);
    EXPECT_EQ(RecordFromBytes(RecordToBytes(record)), record);
    EXPECT_EQ(DecodeMacroRecord(std::string_view(EncodeMacroRecord(record))), record) << seed;
  }
}

TEST(MacroCodec, ReadsDamagedTextFieldByField) {
  const struct {
    const char* what;
    std::string text;
    int byte0;
    int byte1;
    int byte2;
  } cases[] = {
      {"empty", "", 0, 0, 0},
      {"cut inside a field", "0650", 65, 0, 0},
      {"cut after two digits", "06506", 65, 6, 0},
      {"not a number", "0a1x12001", 0, 0, 1},
      {"above 255 keeps the low byte", "999256300", 231, 0, 44},
      {"sign and blank", "-01 12+03", 255, 12, 3},
  };
  for (const auto& c : cases) {
    const MacroBytes bytes = RecordToBytes(DecodeMacroRecord(std::string_view(c.text)));
    EXPECT_EQ(bytes[0], c.byte0) << c.what;
    EXPECT_EQ(bytes[1], c.byte1) << c.what;
    EXPECT_EQ(bytes[2], c.byte2) << c.what;
    EXPECT_EQ(bytes[3], 0) << c.what;
  }
}

TEST(MacroCodec, CountsFieldsInCharactersNotBytes) {
  // "中" is one character: the first field is "中01", a non-number, and the second "002".
  const MacroBytes bytes = RecordToBytes(DecodeMacroRecord(std::string_view("中01002")));
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 2);
}

}  // namespace
}  // namespace tamblo
