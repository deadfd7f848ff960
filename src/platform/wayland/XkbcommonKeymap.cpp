#include "platform/wayland/XkbcommonKeymap.h"

#include <xkbcommon/xkbcommon.h>

#include <string>
#include <vector>

#include "platform/input/VirtualKeyMap.h"

namespace tamblo {
namespace {

// The letters' keys all lie among the first X keycodes; the uinput keyboard has no keys beyond.
constexpr uint16_t LAST_LETTER_CANDIDATE = MAX_X_KEYCODE - X_KEYCODE_OFFSET;

xkb_context* NewContext() {
  return xkb_context_new(XKB_CONTEXT_NO_FLAGS);
}

}  // namespace

std::unique_ptr<XkbcommonKeymap> XkbcommonKeymap::fromText(std::string_view text) {
  xkb_context* context = NewContext();
  if (!context) return nullptr;
  // The compositor's text may end in the NUL it was sent with.
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  const std::string copy(text);
  xkb_keymap* keymap = xkb_keymap_new_from_string(context, copy.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                  XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) {
    xkb_context_unref(context);
    return nullptr;
  }
  return std::unique_ptr<XkbcommonKeymap>(new XkbcommonKeymap(context, keymap));
}

std::unique_ptr<XkbcommonKeymap> XkbcommonKeymap::fromNames(const char* layout, const char* variant) {
  xkb_context* context = NewContext();
  if (!context) return nullptr;
  xkb_rule_names names{};
  names.layout = layout;
  names.variant = variant;
  xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) {
    xkb_context_unref(context);
    return nullptr;
  }
  return std::unique_ptr<XkbcommonKeymap>(new XkbcommonKeymap(context, keymap));
}

XkbcommonKeymap::XkbcommonKeymap(xkb_context* context, xkb_keymap* keymap)
    : context_(context), keymap_(keymap), state_(xkb_state_new(keymap)) {}

XkbcommonKeymap::~XkbcommonKeymap() {
  if (state_) xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

void XkbcommonKeymap::setModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) {
  if (state_) xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
}

unsigned XkbcommonKeymap::activeGroup() const {
  return state_ ? xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE) : 0;
}

uint32_t XkbcommonKeymap::keysym(uint16_t evdev) const {
  const xkb_keycode_t keycode = static_cast<xkb_keycode_t>(evdev) + X_KEYCODE_OFFSET;
  const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap_, keycode);
  if (layouts == 0) return 0;
  // A key with fewer groups than the active one wraps, as the X server's default does.
  const xkb_layout_index_t layout = activeGroup() % layouts;
  const xkb_keysym_t* syms = nullptr;
  const int count = xkb_keymap_key_get_syms_by_level(keymap_, keycode, layout, 0, &syms);
  return count >= 1 ? static_cast<uint32_t>(syms[0]) : 0;
}

LetterKeys XkbcommonKeymap::letterKeys() const {
  std::vector<uint32_t> keysymByEvdev(LAST_LETTER_CANDIDATE + 1, 0);
  for (uint16_t evdev = 1; evdev <= LAST_LETTER_CANDIDATE; ++evdev) keysymByEvdev[evdev] = keysym(evdev);
  return LetterKeys(keysymByEvdev);
}

}  // namespace tamblo
