#include "platform/input/KeyLayout.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <map>
#include <string>
#include <vector>

#include "input/RecordingEvdevSink.h"
#include "platform/input/DeferredKeyLayout.h"
#include "platform/input/EvdevInput.h"
#include "platform/input/VirtualKeyMap.h"

namespace tamblo {
namespace {

// Level-one keysyms by evdev code: a US keyboard's letters, then the changes of a case.
std::vector<uint32_t> UsKeysyms() {
  std::vector<uint32_t> keysyms(256, 0);
  for (uint8_t vk = 'A'; vk <= 'Z'; ++vk) keysyms[*VirtualKeyToEvdev(vk, false)] = XK_a + (vk - 'A');
  keysyms[KEY_SEMICOLON] = XK_semicolon;
  keysyms[KEY_1] = XK_1;
  return keysyms;
}

TEST(LetterKeys, ChoosesTheKeyThatTypesEachLetter) {
  struct Case {
    std::string name;
    std::map<uint16_t, uint32_t> changes;
    std::map<char, std::optional<uint16_t>> expected;
  };
  const Case cases[] = {
      {"US", {}, {{'a', KEY_A}, {'z', KEY_Z}, {'m', KEY_M}}},
      {"QWERTZ", {{KEY_Y, XK_z}, {KEY_Z, XK_y}}, {{'z', KEY_Y}, {'y', KEY_Z}, {'a', KEY_A}}},
      {"AZERTY",
       {{KEY_Q, XK_a}, {KEY_A, XK_q}, {KEY_W, XK_z}, {KEY_Z, XK_w}, {KEY_SEMICOLON, XK_m}, {KEY_M, XK_comma}},
       {{'a', KEY_Q}, {'q', KEY_A}, {'z', KEY_W}, {'w', KEY_Z}, {'m', KEY_SEMICOLON}}},
      {"upper case on the first level counts", {{KEY_Y, XK_Z}, {KEY_Z, XK_y}}, {{'z', KEY_Y}}},
      {"a letter on two keys: its US place wins", {{KEY_102ND, XK_z}}, {{'z', KEY_Z}}},
      {"a letter on two other keys: the lower code",
       {{KEY_102ND, XK_z}, {KEY_Z, XK_y}, {KEY_Y, XK_z}},
       {{'z', KEY_Y}}},
      // The uinput keyboard has only the keys of the virtual-key table.
      {"a letter only on a key the table lacks",
       {{KEY_KPEQUAL, XK_x}, {KEY_X, XK_period}},
       {{'x', std::nullopt}}},
      {"a letter no key types", {{KEY_Q, XK_at}}, {{'q', std::nullopt}}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> keysyms = UsKeysyms();
    for (auto [evdev, keysym] : c.changes) keysyms[evdev] = keysym;
    LetterKeys letters(keysyms);
    for (auto [letter, key] : c.expected) EXPECT_EQ(letters.keyOf(letter), key) << c.name << ": " << letter;
  }
  EXPECT_EQ(LetterKeys().keyOf('a'), std::nullopt);
  EXPECT_EQ(LetterKeys(UsKeysyms()).keyOf('{'), std::nullopt);
}

// Answers from a table the test changes.
class TableLayout : public KeyLayout {
 public:
  explicit TableLayout(std::map<char, uint16_t>& keys) : keys_(keys) {}
  std::optional<uint16_t> letterKey(char letter) override {
    auto it = keys_.find(letter);
    if (it == keys_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<char, uint16_t>& keys_;
};

TEST(KeyForVirtualKey, OnlyLettersFollowTheLayoutAndOnlyWhenItKnowsTheKey) {
  std::map<char, uint16_t> keys = {{'z', KEY_Y}, {'a', KEY_Q}};
  TableLayout layout(keys);
  EXPECT_EQ(KeyForVirtualKey('Z', false, &layout), KEY_Y);
  EXPECT_EQ(KeyForVirtualKey('A', true, &layout), KEY_Q);
  EXPECT_EQ(KeyForVirtualKey('B', false, &layout), KEY_B);  // the layout knows no key for b
  EXPECT_EQ(KeyForVirtualKey('Z', false, nullptr), KEY_Z);  // no layout: the US place
  EXPECT_EQ(KeyForVirtualKey('1', false, &layout), KEY_1);
  EXPECT_EQ(KeyForVirtualKey('z', false, &layout), KEY_F11);  // 0x7A is F11, not a letter
}

TEST(EvdevInputSynthLayout, ALetterIsReleasedOnTheKeyItWentDownOn) {
  auto log = std::make_shared<std::vector<EvdevKeyEvent>>();
  std::map<char, uint16_t> keys = {{'z', KEY_Z}};
  auto synth = std::make_unique<EvdevInputSynth>(std::make_unique<test::RecordingEvdevSink>(log),
                                                 std::make_unique<TableLayout>(keys));
  synth->key('Z', 0, 0);
  keys['z'] = KEY_Y;  // the layout is switched while z is held
  synth->key('Z', 0, KEYEVENTF_KEYUP);
  synth->key('Z', 0, 0);
  keys['z'] = KEY_W;
  synth.reset();  // still held at shutdown
  constexpr auto KB = EvdevDevice::Keyboard;
  std::vector<EvdevKeyEvent> expected = {
      {KB, KEY_Z, true}, {KB, KEY_Z, false}, {KB, KEY_Y, true}, {KB, KEY_Y, false}};
  EXPECT_EQ(*log, expected);
}

TEST(RecordedVirtualKey, AKeyTypingALetterIsThatLetterOthersKeepTheirPlaces) {
  struct Case {
    uint16_t evdev;
    uint32_t keysym;
    std::optional<uint8_t> vk;
  };
  const Case cases[] = {
      {KEY_Y, XK_z, 'Z'},
      {KEY_Q, XK_a, 'A'},
      {KEY_SEMICOLON, XK_m, 'M'},           // AZERTY's m
      {KEY_KPEQUAL, XK_x, 'X'},             // a letter key the table lacks
      {KEY_SEMICOLON, XK_odiaeresis, 186},  // not a-z: by place
      {KEY_1, XK_ampersand, '1'},
      {KEY_A, 0, 'A'},  // keysym unknown
      {KEY_LEFTSHIFT, XK_Shift_L, 160},
      {KEY_KPEQUAL, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecordedVirtualKey(c.evdev, c.keysym), c.vk) << "evdev " << c.evdev << " keysym " << c.keysym;
  }
}

// The layout read while start-up goes on: asked once it is there, and one that could not be read
// answers like none, so letters keep their US positions.
TEST(DeferredKeyLayoutTest, AnswersWithTheOpenedLayoutOrLikeNone) {
  struct AzertyA : KeyLayout {
    std::optional<uint16_t> letterKey(char letter) override {
      return letter == 'a' ? std::optional<uint16_t>(KEY_Q) : std::nullopt;
    }
  };
  DeferredKeyLayout opened([] { return std::unique_ptr<KeyLayout>(std::make_unique<AzertyA>()); });
  EXPECT_EQ(KeyForVirtualKey('A', false, &opened), KEY_Q);
  EXPECT_EQ(KeyForVirtualKey('B', false, &opened), KEY_B);
  DeferredKeyLayout failed([] { return std::unique_ptr<KeyLayout>(); });
  EXPECT_EQ(KeyForVirtualKey('A', false, &failed), KEY_A);
  DeferredKeyLayout neverAsked([] { return std::unique_ptr<KeyLayout>(std::make_unique<AzertyA>()); });
}

}  // namespace
}  // namespace tamblo
