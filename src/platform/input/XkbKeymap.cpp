#include "platform/input/XkbKeymap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/XConnect.h"
#include "platform/input/VirtualKeyMap.h"
#include "platform/input/XLostConnection.h"

namespace tamblo {

std::unique_ptr<XkbKeymap> XkbKeymap::create(Display* display) {
  int opcode = 0, eventBase = 0, errorBase = 0;
  int major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) return nullptr;
  // Asked for before the first read, so no change falls between the two.
  constexpr unsigned long MAP_EVENTS = XkbMapNotifyMask | XkbNewKeyboardNotifyMask;
  XkbSelectEvents(display, XkbUseCoreKbd, MAP_EVENTS, MAP_EVENTS);
  XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
  std::unique_ptr<XkbKeymap> keymap(new XkbKeymap(display, eventBase));
  keymap->reload();
  if (keymap->desc_ == nullptr) return nullptr;
  return keymap;
}

XkbKeymap::XkbKeymap(Display* display, int eventBase) : display_(display), eventBase_(eventBase) {}

XkbKeymap::~XkbKeymap() {
  if (desc_) XkbFreeKeyboard(desc_, 0, True);
}

void XkbKeymap::reload() {
  if (desc_) XkbFreeKeyboard(desc_, 0, True);
  desc_ = XkbGetMap(display_, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
  // A new keyboard may come with another group.
  XkbStateRec state{};
  if (XkbGetState(display_, XkbUseCoreKbd, &state) == Success) group_ = state.group;
  stale_ = false;
}

bool XkbKeymap::handle(const XEvent& event) {
  if (event.type != eventBase_) return false;
  XkbEvent xkb{};
  std::memcpy(&xkb, &event, sizeof event);  // XKB events are laid over XEvent
  switch (xkb.any.xkb_type) {
    case XkbMapNotify:
    case XkbNewKeyboardNotify:
      stale_ = true;
      return true;
    case XkbStateNotify:
      if (static_cast<unsigned>(xkb.state.group) == group_) return false;
      group_ = static_cast<unsigned>(xkb.state.group);
      return true;
    default:
      return false;
  }
}

uint32_t XkbKeymap::keysym(unsigned keycode, unsigned group) {
  if (stale_) reload();
  if (desc_ == nullptr || keycode < desc_->min_key_code || keycode > desc_->max_key_code) return 0;
  KeySym keysym = NoSymbol;
  unsigned int modsUsed = 0;
  // No modifiers but the group: the key's first level, with the server's rule for a group the key
  // does not have (wrap, clamp or redirect).
  if (!XkbTranslateKeyCode(desc_, static_cast<KeyCode>(keycode), XkbBuildCoreState(0, group), &modsUsed,
                           &keysym)) {
    return 0;
  }
  return static_cast<uint32_t>(keysym);
}

LetterKeys XkbKeymap::letterKeys() {
  if (stale_) reload();
  std::vector<uint32_t> keysymByEvdev(MAX_X_KEYCODE - X_KEYCODE_OFFSET + 1, 0);
  for (int keycode = X_KEYCODE_OFFSET; keycode <= MAX_X_KEYCODE; ++keycode) {
    keysymByEvdev[keycode - X_KEYCODE_OFFSET] = keysym(static_cast<unsigned>(keycode), group_);
  }
  return LetterKeys(keysymByEvdev);
}

std::unique_ptr<XkbKeyLayout> XkbKeyLayout::open(const char* displayName) {
  const char* name = displayName ? displayName : std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return nullptr;
  const std::lock_guard lock(XConnectMutex());
  Display* display = XOpenDisplay(name);
  if (display == nullptr) return nullptr;
  std::unique_ptr<XkbKeymap> keymap = XkbKeymap::create(display);
  if (!keymap) {
    XCloseDisplay(display);
    return nullptr;
  }
  return std::unique_ptr<XkbKeyLayout>(new XkbKeyLayout(display, std::move(keymap)));
}

namespace {

// True once the server has closed the connection. Xlib itself ends the process when it meets a
// closed connection, so the layout looks first, without reading anything Xlib has not read.
bool ConnectionClosed(Display* display) {
  char byte = 0;
  const ssize_t n = recv(ConnectionNumber(display), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

}  // namespace

XkbKeyLayout::XkbKeyLayout(Display* display, std::unique_ptr<XkbKeymap> keymap)
    : display_(display), keymap_(std::move(keymap)) {}

XkbKeyLayout::~XkbKeyLayout() {
  const std::lock_guard lock(XConnectMutex());
  keymap_.reset();
  if (lost_) {
    CloseLostDisplay(display_);
  } else {
    XCloseDisplay(display_);
  }
}

std::optional<uint16_t> XkbKeyLayout::letterKey(char letter) {
  // With uinput the keys never needed the X server: its going away (an Xwayland that ends) must not
  // end the program. Letters then keep their US positions.
  if (lost_ || (lost_ = ConnectionClosed(display_))) return std::nullopt;
  // Only what has already arrived: a lookup never waits for the server.
  while (XEventsQueued(display_, QueuedAfterReading) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (keymap_->handle(event)) current_ = false;
  }
  if (!current_) {
    letters_ = keymap_->letterKeys();
    current_ = true;
  }
  return letters_.keyOf(letter);
}

}  // namespace tamblo
