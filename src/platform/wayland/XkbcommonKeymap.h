#pragma once
// A keymap as a Wayland compositor hands it to its clients (XKB text, read with xkbcommon), with
// the active layout group the compositor reports: the letters and keysyms of its keys, on the same
// terms as the X server's keymap gives them on X11.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/input/KeyLayout.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace tamblo {

class XkbcommonKeymap {
 public:
  // Empty when the text is not a keymap xkbcommon can read.
  static std::unique_ptr<XkbcommonKeymap> fromText(std::string_view text);
  // From rule names, as a desktop's settings give them (layout "us,de", variant ""...).
  static std::unique_ptr<XkbcommonKeymap> fromNames(const char* layout, const char* variant);
  ~XkbcommonKeymap();

  XkbcommonKeymap(const XkbcommonKeymap&) = delete;
  XkbcommonKeymap& operator=(const XkbcommonKeymap&) = delete;

  // The compositor's modifier state (wl_keyboard.modifiers); only its group matters here.
  void setModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group);
  unsigned activeGroup() const;
  // The keysym the key types without modifiers in the active group; 0 for none.
  uint32_t keysym(uint16_t evdev) const;
  LetterKeys letterKeys() const;

 private:
  XkbcommonKeymap(xkb_context* context, xkb_keymap* keymap);

  xkb_context* context_;
  xkb_keymap* keymap_;
  xkb_state* state_;
};

}  // namespace tamblo
