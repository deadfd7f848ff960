#include "platform/wayland/WaylandKeyboard.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "keyboard-shortcuts-inhibit-unstable-v1-client-protocol.h"

namespace tamblo {
namespace {

// The versions whose events the listeners below handle.
constexpr uint32_t SEAT_VERSION = 5;
constexpr uint32_t INHIBIT_MANAGER_VERSION = 1;
// Registry, then the seat's capabilities, then the keyboard's keymap.
constexpr int SETUP_ROUND_TRIPS = 3;

WaylandKeyboard* Self(void* data) {
  return static_cast<WaylandKeyboard*>(data);
}

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  Self(data)->onGlobal(registry, name, interface, version);
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener REGISTRY_LISTENER{Global, GlobalRemove};

void Capabilities(void* data, wl_seat*, uint32_t capabilities) {
  Self(data)->onCapabilities(capabilities);
}
void SeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener SEAT_LISTENER{Capabilities, SeatName};

void Keymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
  Self(data)->onKeymap(format, fd, size);
}
void Enter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void Leave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void Key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void Modifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
               uint32_t group) {
  Self(data)->onModifiers(depressed, latched, locked, group);
}
void RepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}
const wl_keyboard_listener KEYBOARD_LISTENER{Keymap, Enter, Leave, Key, Modifiers, RepeatInfo};

}  // namespace

std::shared_ptr<WaylandKeyboard> WaylandKeyboard::create(wl_display* display) {
  if (display == nullptr) return nullptr;
  std::shared_ptr<WaylandKeyboard> keyboard(new WaylandKeyboard(display));
  std::lock_guard lock(keyboard->mutex_);
  for (int i = 0; i < SETUP_ROUND_TRIPS; ++i) {
    if (wl_display_roundtrip_queue(display, keyboard->queue_) < 0) return nullptr;
  }
  if (keyboard->seat_ == nullptr) return nullptr;
  return keyboard;
}

WaylandKeyboard::WaylandKeyboard(wl_display* display) : display_(display) {
  queue_ = wl_display_create_queue(display_);
  wrapper_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper_), queue_);
  registry_ = wl_display_get_registry(wrapper_);
  wl_registry_add_listener(registry_, &REGISTRY_LISTENER, this);
}

WaylandKeyboard::~WaylandKeyboard() {
  std::lock_guard lock(mutex_);
  if (inhibitor_) zwp_keyboard_shortcuts_inhibitor_v1_destroy(inhibitor_);
  if (inhibitManager_) zwp_keyboard_shortcuts_inhibit_manager_v1_destroy(inhibitManager_);
  if (keyboard_) wl_keyboard_destroy(keyboard_);
  if (seat_) wl_seat_destroy(seat_);
  if (registry_) wl_registry_destroy(registry_);
  wl_proxy_wrapper_destroy(wrapper_);
  wl_display_flush(display_);
  wl_event_queue_destroy(queue_);
}

void WaylandKeyboard::onGlobal(wl_registry* registry, uint32_t name, const char* interface,
                               uint32_t version) {
  const std::string_view which(interface);
  if (which == wl_seat_interface.name && seat_ == nullptr) {
    seat_ = static_cast<wl_seat*>(
        wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, SEAT_VERSION)));
    wl_seat_add_listener(seat_, &SEAT_LISTENER, this);
  } else if (which == zwp_keyboard_shortcuts_inhibit_manager_v1_interface.name &&
             inhibitManager_ == nullptr) {
    inhibitManager_ = static_cast<zwp_keyboard_shortcuts_inhibit_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_keyboard_shortcuts_inhibit_manager_v1_interface,
                         std::min(version, INHIBIT_MANAGER_VERSION)));
  }
}

void WaylandKeyboard::onCapabilities(uint32_t capabilities) {
  const bool hasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
  if (hasKeyboard && keyboard_ == nullptr) {
    keyboard_ = wl_seat_get_keyboard(seat_);
    wl_keyboard_add_listener(keyboard_, &KEYBOARD_LISTENER, this);
  } else if (!hasKeyboard && keyboard_ != nullptr) {
    wl_keyboard_destroy(keyboard_);
    keyboard_ = nullptr;
  }
}

void WaylandKeyboard::onKeymap(uint32_t format, int fd, uint32_t size) {
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text != MAP_FAILED) {
      std::unique_ptr<XkbcommonKeymap> keymap =
          XkbcommonKeymap::fromText(std::string_view(static_cast<const char*>(text), size));
      munmap(text, size);
      // A keymap that cannot be read leaves the last good one in place.
      if (keymap) {
        keymap_ = std::move(keymap);
        lettersCurrent_ = false;
      }
    }
  }
  close(fd);
}

void WaylandKeyboard::onModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) {
  if (!keymap_) return;
  const unsigned before = keymap_->activeGroup();
  keymap_->setModifiers(depressed, latched, locked, group);
  if (keymap_->activeGroup() != before) lettersCurrent_ = false;
}

void WaylandKeyboard::dispatchLocked() {
  // Only what Qt's reader has already taken off the socket: a lookup never waits for the compositor.
  wl_display_dispatch_queue_pending(display_, queue_);
}

std::optional<uint16_t> WaylandKeyboard::letterKey(char letter) {
  std::lock_guard lock(mutex_);
  dispatchLocked();
  if (!keymap_) return std::nullopt;
  if (!lettersCurrent_) {
    letters_ = keymap_->letterKeys();
    lettersCurrent_ = true;
  }
  return letters_.keyOf(letter);
}

uint32_t WaylandKeyboard::unmodifiedKeysym(uint16_t evdev) {
  std::lock_guard lock(mutex_);
  dispatchLocked();
  return keymap_ ? keymap_->keysym(evdev) : 0;
}

bool WaylandKeyboard::canInhibitShortcuts() {
  std::lock_guard lock(mutex_);
  return inhibitManager_ != nullptr;
}

void WaylandKeyboard::inhibitShortcuts(wl_surface* surface) {
  std::lock_guard lock(mutex_);
  if (inhibitManager_ == nullptr || seat_ == nullptr || surface == nullptr) return;
  // A second inhibitor for the same surface and seat is a protocol error that ends the connection.
  if (inhibitor_) zwp_keyboard_shortcuts_inhibitor_v1_destroy(inhibitor_);
  inhibitor_ = zwp_keyboard_shortcuts_inhibit_manager_v1_inhibit_shortcuts(inhibitManager_, surface, seat_);
  wl_display_flush(display_);
}

void WaylandKeyboard::releaseShortcuts() {
  std::lock_guard lock(mutex_);
  if (inhibitor_ == nullptr) return;
  zwp_keyboard_shortcuts_inhibitor_v1_destroy(inhibitor_);
  inhibitor_ = nullptr;
  wl_display_flush(display_);
}

}  // namespace tamblo
