#include "platform/session/XPointerSpeed.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <mutex>
#include <vector>

#include "platform/XConnect.h"
#include "platform/session/PointerSpeedMapping.h"

namespace tamblo {
namespace {

constexpr const char* LIBINPUT_ACCEL_SPEED = "libinput Accel Speed";
constexpr int XI_MAJOR = 2;
constexpr int XI_MINOR = 0;

// Xlib's default error handler ends the process. A device unplugged between listing and
// changing it must not, so errors are ignored while this is alive. The handler is
// process-wide: made only while the caller holds XConnectMutex, two of these never restore
// each other's.
class ErrorTrap {
 public:
  ErrorTrap() : previous_(XSetErrorHandler(&Ignore)) {}
  ~ErrorTrap() { XSetErrorHandler(previous_); }

 private:
  static int Ignore(Display*, XErrorEvent*) { return 0; }
  XErrorHandler previous_;
};

// Opened, used and closed while the caller holds XConnectMutex.
class Connection {
 public:
  explicit Connection(const std::string& name)
      : display_(XOpenDisplay(name.empty() ? nullptr : name.c_str())) {}
  ~Connection() {
    if (display_) XCloseDisplay(display_);
  }
  Display* get() const { return display_; }

 private:
  Display* display_;
};

struct LibinputDevices {
  Atom property = None;
  Atom floatType = None;
  std::vector<int> ids;
  float firstValue = 0;
};

// The devices that carry libinput's accel speed, with the first one's value.
LibinputDevices FindLibinputDevices(Display* display) {
  LibinputDevices found;
  int opcode, event, error;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) return found;
  int major = XI_MAJOR, minor = XI_MINOR;
  if (XIQueryVersion(display, &major, &minor) != Success) return found;
  found.property = XInternAtom(display, LIBINPUT_ACCEL_SPEED, True);
  found.floatType = XInternAtom(display, "FLOAT", True);
  if (found.property == None || found.floatType == None) return found;

  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
  for (int i = 0; i < count; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XIGetProperty(display, devices[i].deviceid, found.property, 0, 1, False, found.floatType,
                               &type, &format, &items, &after, &data);
    if (status == Success && type == found.floatType && format == 32 && items >= 1) {
      if (found.ids.empty()) found.firstValue = *reinterpret_cast<float*>(data);
      found.ids.push_back(devices[i].deviceid);
    }
    if (data) XFree(data);
  }
  XIFreeDeviceInfo(devices);
  return found;
}

}  // namespace

XPointerSpeed::XPointerSpeed(std::string displayName) : displayName_(std::move(displayName)) {}

std::optional<int> XPointerSpeed::get() {
  const std::lock_guard lock(XConnectMutex());
  Connection connection(displayName_);
  Display* display = connection.get();
  if (display == nullptr) return std::nullopt;
  ErrorTrap trap;
  LibinputDevices libinput = FindLibinputDevices(display);
  if (!libinput.ids.empty()) return SpeedForLibinputAccel(libinput.firstValue);
  int numerator = 0, denominator = 0, threshold = 0;
  XGetPointerControl(display, &numerator, &denominator, &threshold);
  return SpeedForCoreAcceleration(numerator, denominator);
}

void XPointerSpeed::set(int speed) {
  const std::lock_guard lock(XConnectMutex());
  Connection connection(displayName_);
  Display* display = connection.get();
  if (display == nullptr) return;
  ErrorTrap trap;
  LibinputDevices libinput = FindLibinputDevices(display);
  if (!libinput.ids.empty()) {
    float accel = LibinputAccelForSpeed(speed);
    for (int id : libinput.ids) {
      XIChangeProperty(display, id, libinput.property, libinput.floatType, 32, PropModeReplace,
                       reinterpret_cast<unsigned char*>(&accel), 1);
    }
  } else {
    CoreAcceleration accel = CoreAccelerationForSpeed(speed);
    // The threshold stays as the desktop set it.
    XChangePointerControl(display, True, False, accel.numerator, accel.denominator, 0);
  }
  XSync(display, False);
}

}  // namespace tamblo
