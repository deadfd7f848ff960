// The compositor's keymap as xkbcommon reads it: which key types each letter in the active group,
// and the keysym of a key, for typing and recording on Wayland.
#include "platform/wayland/XkbcommonKeymap.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace tamblo {
namespace {

constexpr uint32_t US = 0;
constexpr uint32_t GERMAN = 1;

TEST(XkbcommonKeymap, LettersAndKeysymsFollowTheActiveGroup) {
  const std::unique_ptr<XkbcommonKeymap> keymap = XkbcommonKeymap::fromNames("us,de", "");
  ASSERT_TRUE(keymap);
  struct Case {
    uint32_t group;
    char letter;
    uint16_t key;
  };
  const Case cases[] = {
      {US, 'z', KEY_Z}, {US, 'y', KEY_Y}, {GERMAN, 'z', KEY_Y}, {GERMAN, 'y', KEY_Z}, {GERMAN, 'a', KEY_A}};
  for (const Case& c : cases) {
    keymap->setModifiers(0, 0, 0, c.group);
    EXPECT_EQ(keymap->activeGroup(), c.group);
    EXPECT_EQ(keymap->letterKeys().keyOf(c.letter), c.key) << c.letter << " in group " << c.group;
  }
  keymap->setModifiers(0, 0, 0, GERMAN);
  EXPECT_EQ(keymap->keysym(KEY_Y), static_cast<uint32_t>(XKB_KEY_z));
  // Shift held does not change the unmodified keysym.
  keymap->setModifiers(1, 0, 0, GERMAN);
  EXPECT_EQ(keymap->keysym(KEY_Y), static_cast<uint32_t>(XKB_KEY_z));
  EXPECT_EQ(keymap->keysym(KEY_RESERVED), 0u);
}

TEST(XkbcommonKeymap, ATextTheCompositorSentRoundTripsAndGarbageIsRefused) {
  const std::unique_ptr<XkbcommonKeymap> french = XkbcommonKeymap::fromNames("fr", "");
  ASSERT_TRUE(french);
  // What a compositor sends: the keymap as text, NUL-terminated.
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  xkb_rule_names names{};
  names.layout = "fr";
  xkb_keymap* source = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  char* text = xkb_keymap_get_as_string(source, XKB_KEYMAP_FORMAT_TEXT_V1);
  const std::string sent(text, std::strlen(text) + 1);
  std::free(text);
  xkb_keymap_unref(source);
  xkb_context_unref(context);

  const std::unique_ptr<XkbcommonKeymap> received = XkbcommonKeymap::fromText(sent);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->letterKeys().keyOf('a'), KEY_Q);
  EXPECT_EQ(received->keysym(KEY_Q), static_cast<uint32_t>(XKB_KEY_a));
  EXPECT_FALSE(XkbcommonKeymap::fromText("xkb_keymap { not a keymap"));
  EXPECT_FALSE(XkbcommonKeymap::fromText(""));
}

}  // namespace
}  // namespace tamblo
