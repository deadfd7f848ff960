#pragma once
// Our own view of the compositor's keyboard, on the Wayland connection Qt's platform opened but on
// an event queue of its own, so Qt's objects and ours never meet: the keymap the compositor gives
// our client (the same it gives our windows) and its active group, read through xkbcommon, and the
// request not to act on desktop shortcuts (keyboard-shortcuts-inhibit) where the compositor has it.
//
// Letters for the synthesizers are asked from the executor's thread and keysyms for the recorder
// from the UI thread: one lock covers the queue and the keymap. The compositor reports the active
// group only to a client that has the keyboard focus, so while another program has it the group is
// the one last seen.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/input/KeyLayout.h"
#include "platform/wayland/XkbcommonKeymap.h"

struct wl_display;
struct wl_event_queue;
struct wl_keyboard;
struct wl_registry;
struct wl_seat;
struct wl_surface;
struct zwp_keyboard_shortcuts_inhibit_manager_v1;
struct zwp_keyboard_shortcuts_inhibitor_v1;

namespace tamblo {

class WaylandKeyboard : public KeyLayout, public KeysymSource {
 public:
  // Empty when the compositor offers no seat. Waits for the compositor's first answers (a couple of
  // round trips) on the calling thread.
  static std::shared_ptr<WaylandKeyboard> create(wl_display* display);
  ~WaylandKeyboard() override;

  WaylandKeyboard(const WaylandKeyboard&) = delete;
  WaylandKeyboard& operator=(const WaylandKeyboard&) = delete;

  // Empty without a keymap yet (letters then keep their US places).
  std::optional<uint16_t> letterKey(char letter) override;
  uint32_t unmodifiedKeysym(uint16_t evdev) override;

  bool canInhibitShortcuts();
  // For surface (one of our windows); replaces an earlier request.
  void inhibitShortcuts(wl_surface* surface);
  void releaseShortcuts();

  // Listener entry points (the protocol's events), called while the lock is held.
  void onGlobal(wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
  void onCapabilities(uint32_t capabilities);
  void onKeymap(uint32_t format, int fd, uint32_t size);
  void onModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group);

 private:
  explicit WaylandKeyboard(wl_display* display);
  void dispatchLocked();

  std::mutex mutex_;
  wl_display* display_;
  wl_event_queue* queue_ = nullptr;
  wl_display* wrapper_ = nullptr;  // the display, with our queue for the objects made through it
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  wl_keyboard* keyboard_ = nullptr;
  zwp_keyboard_shortcuts_inhibit_manager_v1* inhibitManager_ = nullptr;
  zwp_keyboard_shortcuts_inhibitor_v1* inhibitor_ = nullptr;
  std::unique_ptr<XkbcommonKeymap> keymap_;
  LetterKeys letters_;
  bool lettersCurrent_ = false;
};

}  // namespace tamblo
