#include "platform/input/UinputSink.h"

#include <fcntl.h>
#include <linux/input.h>
#include <linux/uinput.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include "platform/input/VirtualKeyMap.h"

namespace tamblo {
namespace {

struct DeviceLayout {
  const char* name;
  std::vector<uint16_t> keys;
  std::vector<uint16_t> relativeAxes;  // a pointer needs motion axes to be taken for a mouse
};

DeviceLayout KeyboardLayout() {
  std::set<uint16_t> keys;
  for (const VirtualKeyRow& row : VirtualKeyRows()) keys.insert(row.evdev);
  return {UINPUT_KEYBOARD_NAME, {keys.begin(), keys.end()}, {}};
}

DeviceLayout MouseLayout() {
  return {UINPUT_MOUSE_NAME, {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE}, {REL_X, REL_Y}};
}

std::string Reason(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// Returns the device's descriptor, or -1 with the reason in failure.
int CreateDevice(FdIo& io, const std::string& path, const DeviceLayout& layout, std::string& failure) {
  int fd = io.open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    failure = Reason(path);
    return -1;
  }
  bool ok = io.ioctlValue(fd, UI_SET_EVBIT, EV_KEY) == 0;
  for (uint16_t key : layout.keys) ok = ok && io.ioctlValue(fd, UI_SET_KEYBIT, key) == 0;
  if (!layout.relativeAxes.empty()) ok = ok && io.ioctlValue(fd, UI_SET_EVBIT, EV_REL) == 0;
  for (uint16_t axis : layout.relativeAxes) ok = ok && io.ioctlValue(fd, UI_SET_RELBIT, axis) == 0;

  uinput_setup setup{};
  setup.id.bustype = BUS_VIRTUAL;
  std::strncpy(setup.name, layout.name, UINPUT_MAX_NAME_SIZE - 1);
  ok = ok && io.ioctlData(fd, UI_DEV_SETUP, &setup) == 0;
  ok = ok && io.ioctlValue(fd, UI_DEV_CREATE, 0) == 0;
  if (!ok) {
    failure = Reason(path + " (creating \"" + layout.name + "\")");
    io.close(fd);
    return -1;
  }
  return fd;
}

void DestroyDevice(FdIo& io, int fd) {
  io.ioctlValue(fd, UI_DEV_DESTROY, 0);
  io.close(fd);
}

}  // namespace

std::unique_ptr<UinputSink> UinputSink::create(FdIo& io, const std::string& path, std::string& failure) {
  int keyboardFd = CreateDevice(io, path, KeyboardLayout(), failure);
  if (keyboardFd < 0) return nullptr;
  int mouseFd = CreateDevice(io, path, MouseLayout(), failure);
  if (mouseFd < 0) {
    DestroyDevice(io, keyboardFd);
    return nullptr;
  }
  return std::unique_ptr<UinputSink>(new UinputSink(io, keyboardFd, mouseFd));
}

UinputSink::UinputSink(FdIo& io, int keyboardFd, int mouseFd)
    : io_(io), keyboardFd_(keyboardFd), mouseFd_(mouseFd) {}

UinputSink::~UinputSink() {
  DestroyDevice(io_, mouseFd_);
  DestroyDevice(io_, keyboardFd_);
}

void UinputSink::send(const EvdevKeyEvent& event) {
  // The kernel stamps the time; zero here.
  input_event events[2]{};
  events[0].type = EV_KEY;
  events[0].code = event.code;
  events[0].value = event.down ? 1 : 0;
  events[1].type = EV_SYN;
  events[1].code = SYN_REPORT;
  events[1].value = 0;
  int fd = event.device == EvdevDevice::Mouse ? mouseFd_ : keyboardFd_;
  // A failed write loses this one event only; nothing to tell the caller.
  (void)io_.write(fd, events, sizeof events);
}

}  // namespace tamblo
