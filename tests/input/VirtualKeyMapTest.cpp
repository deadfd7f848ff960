#include "platform/input/VirtualKeyMap.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <set>
#include <vector>

namespace tamblo {
namespace {

// The key codes the macro editor gives a name to (everything a macro can hold from recording),
// besides the three mouse buttons.
std::vector<int> NamedKeyCodes() {
  std::vector<int> codes = {8,   9,   12,  13,  16,  17,  18,  19,  20,  21,  23,  24,  25,  27,
                            28,  29,  30,  31,  91,  92,  93,  95,  144, 145, 160, 161, 162, 163,
                            164, 165, 186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222};
  for (int vk = 32; vk <= 57; ++vk) codes.push_back(vk);  // space, navigation, digits
  for (int vk = 65; vk <= 90; ++vk) codes.push_back(vk);
  for (int vk = 96; vk <= 135; ++vk) codes.push_back(vk);  // keypad, F1..F24
  return codes;
}

TEST(VirtualKeyMap, EveryNamedKeyHasALinuxKeyExceptTheFiveWithoutOne) {
  const std::set<int> withoutLinuxKey = {23, 24, 30, 31, 43};  // JUNJA FINAL ACCEPT MODECHANGE EXECUTE
  for (int vk : NamedKeyCodes()) {
    for (bool extended : {false, true}) {
      bool mapped = VirtualKeyToEvdev(static_cast<uint8_t>(vk), extended).has_value();
      EXPECT_EQ(mapped, !withoutLinuxKey.contains(vk)) << "vk " << vk << " extended " << extended;
    }
  }
}

TEST(VirtualKeyMap, VirtualKeyToEvdev) {
  struct Case {
    uint8_t vk;
    bool extended;
    std::optional<uint16_t> evdev;
  };
  const Case cases[] = {
      {'C', false, KEY_C},          {'Z', false, KEY_Z},         {'0', false, KEY_0},
      {0x11, false, KEY_LEFTCTRL},  {0x11, true, KEY_RIGHTCTRL}, {0x12, false, KEY_LEFTALT},
      {0x12, true, KEY_RIGHTALT},   {13, false, KEY_ENTER},      {13, true, KEY_KPENTER},
      {37, true, KEY_LEFT},         {37, false, KEY_LEFT},       {33, false, KEY_PAGEUP},
      {46, true, KEY_DELETE},       {45, false, KEY_INSERT},     {36, true, KEY_HOME},
      {96, false, KEY_KP0},         {105, false, KEY_KP9},       {111, true, KEY_KPSLASH},
      {106, false, KEY_KPASTERISK}, {0x73, false, KEY_F4},       {135, false, KEY_F24},
      {0xAD, false, KEY_MUTE},      {44, true, KEY_SYSRQ},       {19, false, KEY_PAUSE},
      {91, true, KEY_LEFTMETA},     {92, false, KEY_RIGHTMETA},  {93, true, KEY_COMPOSE},
      {163, true, KEY_RIGHTCTRL},   {165, true, KEY_RIGHTALT},   {161, true, KEY_RIGHTSHIFT},
      {144, true, KEY_NUMLOCK},     {192, false, KEY_GRAVE},     {222, false, KEY_APOSTROPHE},
      {187, false, KEY_EQUAL},      {226, false, KEY_102ND},     {0, false, std::nullopt},
      {7, false, std::nullopt},     {239, false, std::nullopt},  {240, false, std::nullopt},
      {255, true, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VirtualKeyToEvdev(c.vk, c.extended), c.evdev) << "vk " << int(c.vk) << " ext " << c.extended;
  }
}

TEST(VirtualKeyMap, EvdevReadsBackAsTheHookWouldReportIt) {
  struct Case {
    uint16_t evdev;
    std::optional<VirtualKey> key;
  };
  const Case cases[] = {
      {KEY_A, VirtualKey{65, false}},
      {KEY_LEFTCTRL, VirtualKey{162, false}},
      {KEY_RIGHTCTRL, VirtualKey{163, true}},
      {KEY_LEFTSHIFT, VirtualKey{160, false}},
      {KEY_RIGHTALT, VirtualKey{165, true}},
      {KEY_LEFT, VirtualKey{37, true}},
      {KEY_KP4, VirtualKey{100, false}},
      {KEY_ENTER, VirtualKey{13, false}},
      {KEY_KPENTER, VirtualKey{13, true}},
      {KEY_SYSRQ, VirtualKey{44, true}},
      {KEY_NUMLOCK, VirtualKey{144, true}},
      {KEY_LEFTMETA, VirtualKey{91, true}},
      {KEY_POWER, std::nullopt},
      {0, std::nullopt},
      {0xFFFF, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(EvdevToVirtualKey(c.evdev), c.key) << "evdev " << c.evdev;
}

// A key read back from the keyboard and played again presses the same key.
TEST(VirtualKeyMap, RecordedKeysPlayBackAsTheSameKey) {
  for (const VirtualKeyRow& row : VirtualKeyRows()) {
    std::optional<VirtualKey> read = EvdevToVirtualKey(row.evdev);
    ASSERT_TRUE(read.has_value()) << row.evdev;
    EXPECT_EQ(VirtualKeyToEvdev(read->vk, read->extended), row.evdev) << "evdev " << row.evdev;
  }
}

TEST(VirtualKeyMap, MapVirtualKeyGivesSetOneScanCodes) {
  EXPECT_EQ(MapVirtualKeyToScan('C'), 0x2E);
  EXPECT_EQ(MapVirtualKeyToScan('V'), 0x2F);
  EXPECT_EQ(MapVirtualKeyToScan('A'), 0x1E);
  EXPECT_EQ(MapVirtualKeyToScan('Z'), 0x2C);
  EXPECT_EQ(MapVirtualKeyToScan(0x73), 0x3E);  // F4
  EXPECT_EQ(MapVirtualKeyToScan(0x11), 0x1D);
  EXPECT_EQ(MapVirtualKeyToScan(37), 0x4B);  // the base code of an E0 key
  EXPECT_EQ(MapVirtualKeyToScan(0), 0);
  EXPECT_EQ(MapVirtualKeyToScan(43), 0);
}

// Only keys beyond the X keycode range are out of XTest's reach.
TEST(VirtualKeyMap, AllButTwoKeysHaveAnXKeycode) {
  std::set<uint16_t> beyond;
  for (const VirtualKeyRow& row : VirtualKeyRows()) {
    if (row.evdev + X_KEYCODE_OFFSET > MAX_X_KEYCODE) beyond.insert(row.evdev);
  }
  EXPECT_EQ(beyond, (std::set<uint16_t>{KEY_SELECT, KEY_CLEAR}));
}

}  // namespace
}  // namespace tamblo
