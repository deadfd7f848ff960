#include "platform/hid/ReportDescriptor.h"

#include <gtest/gtest.h>

#include "hid/DescriptorFixtures.h"

namespace tamblo {
namespace {

using test::BOOT_MOUSE;
using test::KEYBOARD_WITH_REPORT_IDS;
using test::OSTREL_BOTH;
using test::OSTREL_FEATURE_ONLY;
using test::OSTREL_INPUT_ONLY;

struct Expected {
  uint16_t usagePage, usage, input, output, feature;
  std::vector<uint8_t> inputIds;
};

void ExpectCollections(const ReportDescriptorInfo& info, const std::vector<Expected>& expected) {
  ASSERT_EQ(info.collections.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("collection " + std::to_string(i));
    const auto& got = info.collections[i];
    EXPECT_EQ(got.caps.usagePage, expected[i].usagePage);
    EXPECT_EQ(got.caps.usage, expected[i].usage);
    EXPECT_EQ(got.caps.inputReportByteLength, expected[i].input);
    EXPECT_EQ(got.caps.outputReportByteLength, expected[i].output);
    EXPECT_EQ(got.caps.featureReportByteLength, expected[i].feature);
    EXPECT_EQ(got.inputReportIds, expected[i].inputIds);
  }
}

TEST(ReportDescriptor, OstrelCollectionsInOneDescriptor) {
  const auto info = ParseReportDescriptor(OSTREL_BOTH);
  EXPECT_TRUE(info.numberedReports);
  ExpectCollections(info, {{0xFF00, 1, 8, 0, 0, {6}}, {0xFF01, 1, 0, 0, 8, {}}});
}

TEST(ReportDescriptor, OstrelCollectionsEachInItsOwnDescriptor) {
  ExpectCollections(ParseReportDescriptor(OSTREL_INPUT_ONLY), {{0xFF00, 1, 8, 0, 0, {6}}});
  ExpectCollections(ParseReportDescriptor(OSTREL_FEATURE_ONLY), {{0xFF01, 1, 0, 0, 8, {}}});
}

TEST(ReportDescriptor, BootMouseWithoutReportIdsStillCountsTheIdByte) {
  const auto info = ParseReportDescriptor(BOOT_MOUSE);
  EXPECT_FALSE(info.numberedReports);
  // 3 button bits + 5 padding bits + X + Y = 3 bytes, plus the ID byte; the physical collection
  // inside is part of the one top-level collection.
  ExpectCollections(info, {{0x01, 0x02, 4, 0, 0, {0}}});
}

TEST(ReportDescriptor, KeyboardWithSeveralReportIdsTakesTheLargestReportOfEachKind) {
  const auto info = ParseReportDescriptor(KEYBOARD_WITH_REPORT_IDS);
  ExpectCollections(info, {
                              // 8 input bytes, 1 LED byte, feature reports of 2 and 5 bytes
                              {0x01, 0x06, 9, 2, 6, {1}},
                              {0x0C, 0x01, 3, 0, 0, {2}},
                              {0x01, 0x80, 2, 0, 0, {3}},
                          });
  EXPECT_TRUE(info.inputFilter(1).accepts(2));
  EXPECT_FALSE(info.inputFilter(1).accepts(1));
}

TEST(ReportDescriptor, ItemsThatChangeTheParse) {
  struct Case {
    const char* name;
    std::vector<uint8_t> descriptor;
    std::vector<Expected> expected;
  };
  const std::vector<Case> cases = {
      {"a long item is skipped whole",
       {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0xFE,
        0x06, 0x10, 0x75, 0x20, 0x95, 0x10, 0x81, 0x02,  // a long item whose data looks like 64 bytes
        0x75, 0x08, 0x95, 0x03, 0x81, 0x02, 0xC0},
       {{0xFF00, 1, 4, 0, 0, {0}}}},
      {"pop restores the report size pushed before",
       {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x75, 0x08, 0xA4, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02,  // 1 byte
        0xB4, 0x95, 0x02, 0x81, 0x02, 0xC0},  // + 2 bytes
       {{0x01, 0x02, 4, 0, 0, {0}}}},
      {"a pop without push changes nothing",
       {0x05, 0x01, 0x09, 0x02, 0xB4, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02, 0xC0},
       {{0x01, 0x02, 2, 0, 0, {0}}}},
      {"a four-byte usage brings its own page",
       {0x05, 0x01, 0x0B, 0x01, 0x00, 0x01, 0xFF, 0xA1, 0x01, 0xC0},
       {{0xFF01, 1, 0, 0, 0, {}}}},
      {"the first usage names the collection",
       {0x05, 0x01, 0x09, 0x02, 0x09, 0x06, 0xA1, 0x01, 0xC0},
       {{0x01, 0x02, 0, 0, 0, {}}}},
      {"usages do not outlive the main item they belong to",
       {0x05, 0x01, 0x09, 0x02, 0x81, 0x02, 0xA1, 0x01, 0xC0},
       {{0x01, 0x00, 0, 0, 0, {}}}},
      {"main items outside any collection belong to none",
       {0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0xC0},
       {{0x01, 0x02, 0, 0, 0, {}}}},
      {"an extra End Collection is ignored",
       {0xC0, 0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02, 0xC0, 0xC0},
       {{0x01, 0x02, 2, 0, 0, {0}}}},
      {"a truncated item ends the parse and keeps what came before",
       {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02, 0x96, 0x01},
       {{0x01, 0x02, 2, 0, 0, {0}}}},
      {"lengths saturate instead of wrapping",
       {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x77, 0xFF, 0xFF, 0xFF, 0xFF,
        0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02, 0x81, 0x02, 0xC0},
       {{0x01, 0x02, 0xFFFF, 0, 0, {0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectCollections(ParseReportDescriptor(c.descriptor), c.expected);
  }
}

TEST(ReportDescriptor, EmptyAndGarbageGiveNoCollections) {
  EXPECT_TRUE(ParseReportDescriptor({}).collections.empty());
  const std::vector<uint8_t> longItemRunningOff = {0xFE, 0xFF, 0x00};
  EXPECT_TRUE(ParseReportDescriptor(longItemRunningOff).collections.empty());
}

}  // namespace
}  // namespace tamblo
