#include "focus/qt/X11ActiveWindow.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/XConnect.h"

namespace tamblo {
namespace {

constexpr uint32_t WM_CLASS_MAX_WORDS = 256;  // 1 KiB: instance and class names are short
constexpr uint32_t CLIENT_LIST_MAX_WINDOWS = 4096;

uint32_t Atom(xcb_connection_t* c, std::string_view name) {
  const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  const uint32_t atom = reply ? reply->atom : static_cast<uint32_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// The first 32-bit value of a property, or 0.
uint32_t Cardinal(xcb_connection_t* c, uint32_t window, uint32_t property, uint32_t type) {
  const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 1);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
  uint32_t value = 0;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
    value = *static_cast<uint32_t*>(xcb_get_property_value(reply));
  std::free(reply);
  return value;
}

// WM_CLASS: the instance and class names, each ending in a zero byte.
std::vector<std::string> ClassNames(xcb_connection_t* c, uint32_t window) {
  const auto cookie =
      xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, WM_CLASS_MAX_WORDS);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
  std::vector<std::string> names;
  if (reply && reply->format == 8) {
    std::string_view bytes(static_cast<const char*>(xcb_get_property_value(reply)),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    while (!bytes.empty()) {
      const std::size_t end = bytes.find('\0');
      names.emplace_back(bytes.substr(0, end));
      bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
  }
  std::free(reply);
  return names;
}

}  // namespace

X11ActiveWindow::X11ActiveWindow(QObject* parent) : QObject(parent) {}

X11ActiveWindow::~X11ActiveWindow() {
  notifier_.reset();
  if (connection_) xcb_disconnect(connection_);
}

bool X11ActiveWindow::start(FocusListener& listener) {
  int screenNumber = 0;
  {
    const std::lock_guard lock(XConnectMutex());
    connection_ = xcb_connect(nullptr, &screenNumber);
  }
  if (xcb_connection_has_error(connection_)) return false;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) return false;
  root_ = screens.data->root;
  activeAtom_ = Atom(connection_, "_NET_ACTIVE_WINDOW");
  pidAtom_ = Atom(connection_, "_NET_WM_PID");
  clientListAtom_ = Atom(connection_, "_NET_CLIENT_LIST");
  const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
  listener_ = &listener;
  notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &X11ActiveWindow::onReadable);
  readActiveWindow();  // the window in front when the program starts
  onReadable();        // events that arrived while it was read
  return true;
}

bool X11ActiveWindow::takeEvents() {
  bool changed = false;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    constexpr uint8_t SENT_BY_CLIENT = 0x80;
    if ((event->response_type & ~SENT_BY_CLIENT) == XCB_PROPERTY_NOTIFY) {
      const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
      if (notify->window == root_ && notify->atom == activeAtom_) changed = true;
    }
    std::free(event);
  }
  return changed;
}

void X11ActiveWindow::onReadable() {
  // Replies read while asking about a window can leave further events queued inside xcb.
  while (takeEvents()) readActiveWindow();
  if (xcb_connection_has_error(connection_)) notifier_->setEnabled(false);  // the X server is gone
}

std::vector<std::string> X11ActiveWindow::runningApps() {
  std::vector<std::string> apps;
  if (!connection_ || xcb_connection_has_error(connection_)) return apps;
  const auto cookie =
      xcb_get_property(connection_, 0, root_, clientListAtom_, XCB_ATOM_WINDOW, 0, CLIENT_LIST_MAX_WINDOWS);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
  if (reply && reply->format == 32) {
    const auto* windows = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    for (int i = 0; i < count; ++i) {
      const std::vector<std::string> names = ClassNames(connection_, windows[i]);
      // The class names the application; the instance often names one of its windows.
      if (names.size() < 2 || names[1].empty()) continue;
      if (std::find(apps.begin(), apps.end(), names[1]) == apps.end()) apps.push_back(names[1]);
    }
  }
  std::free(reply);
  onReadable();  // events queued while the replies were read
  return apps;
}

void X11ActiveWindow::readActiveWindow() {
  const uint32_t window = Cardinal(connection_, root_, activeAtom_, XCB_ATOM_WINDOW);
  if (window == lastWindow_) return;  // the property was rewritten with the same window
  lastWindow_ = window;
  if (window == XCB_WINDOW_NONE) return;
  FocusedApp app;
  app.names = ClassNames(connection_, window);
  app.ours = Cardinal(connection_, window, pidAtom_, XCB_ATOM_CARDINAL) == static_cast<uint32_t>(getpid());
  listener_->focusChanged(app);
}

}  // namespace tamblo
