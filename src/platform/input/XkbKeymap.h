#pragma once
// The X server's keyboard map (through its XKB extension), on a display connection the caller owns
// and reads events from, and the KeyLayout the synthesizers ask, on a connection of its own.

#include <memory>
#include <optional>

#include "platform/input/KeyLayout.h"

struct _XDisplay;
union _XEvent;
struct _XkbDesc;

namespace tamblo {

class XkbKeymap {
 public:
  // Reads the keymap and asks the server for the events that change it or the active group. Empty
  // when the server has no XKB.
  static std::unique_ptr<XkbKeymap> create(_XDisplay* display);
  ~XkbKeymap();

  XkbKeymap(const XkbKeymap&) = delete;
  XkbKeymap& operator=(const XkbKeymap&) = delete;

  // Every event read from the connection goes through here; true when it changed the keymap or the
  // active group, false for any other event.
  bool handle(const _XEvent& event);

  // The keysym the key types without modifiers in group (brought into the key's groups as the server
  // does); 0 for none. Reads the keymap again first when it changed.
  uint32_t keysym(unsigned keycode, unsigned group);
  unsigned activeGroup() const { return group_; }
  // Which key types each letter in the active group.
  LetterKeys letterKeys();

 private:
  XkbKeymap(_XDisplay* display, int eventBase);
  void reload();

  _XDisplay* display_;
  int eventBase_;
  _XkbDesc* desc_ = nullptr;
  unsigned group_ = 0;
  bool stale_ = true;
};

// KeyLayout of the X display's core keyboard. Keymap and group changes (a layout switch, a new keymap)
// arrive as events, read without waiting before each answer; the answer is only worked out again
// after one. Called from one thread at a time (the synth's lock).
class XkbKeyLayout : public KeyLayout {
 public:
  // displayName null: the DISPLAY variable. Empty without a display or XKB.
  static std::unique_ptr<XkbKeyLayout> open(const char* displayName);
  ~XkbKeyLayout() override;

  // Empty once the X server has gone (letters then keep their US positions).
  std::optional<uint16_t> letterKey(char letter) override;

 private:
  XkbKeyLayout(_XDisplay* display, std::unique_ptr<XkbKeymap> keymap);

  _XDisplay* display_;
  std::unique_ptr<XkbKeymap> keymap_;
  LetterKeys letters_;
  bool current_ = false;
  bool lost_ = false;
};

}  // namespace tamblo
