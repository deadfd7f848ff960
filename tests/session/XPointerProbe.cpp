#include "session/XPointerProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace tamblo::test {
namespace {

struct Connection {
  Display* display = XOpenDisplay(nullptr);
  ~Connection() {
    if (display) XCloseDisplay(display);
  }
};

}  // namespace

CoreControl ReadCoreControl() {
  Connection c;
  CoreControl control;
  if (c.display) XGetPointerControl(c.display, &control.numerator, &control.denominator, &control.threshold);
  return control;
}

void WriteCoreControl(const CoreControl& control) {
  Connection c;
  if (!c.display) return;
  XChangePointerControl(c.display, True, True, control.numerator, control.denominator, control.threshold);
  XSync(c.display, False);
}

int AddLibinputAccelSpeed(float value) {
  Connection c;
  if (!c.display) return 0;
  int major = 2, minor = 0;
  if (XIQueryVersion(c.display, &major, &minor) != Success) return 0;
  Atom property = XInternAtom(c.display, "libinput Accel Speed", False);
  Atom floatType = XInternAtom(c.display, "FLOAT", False);
  int count = 0, added = 0;
  XIDeviceInfo* devices = XIQueryDevice(c.display, XIAllDevices, &count);
  for (int i = 0; i < count; ++i) {
    if (devices[i].use != XISlavePointer) continue;
    XIChangeProperty(c.display, devices[i].deviceid, property, floatType, 32, PropModeReplace,
                     reinterpret_cast<unsigned char*>(&value), 1);
    ++added;
  }
  XIFreeDeviceInfo(devices);
  XSync(c.display, False);
  return added;
}

std::vector<float> LibinputAccelSpeeds() {
  Connection c;
  std::vector<float> values;
  if (!c.display) return values;
  Atom property = XInternAtom(c.display, "libinput Accel Speed", True);
  Atom floatType = XInternAtom(c.display, "FLOAT", True);
  if (property == None || floatType == None) return values;
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(c.display, XIAllDevices, &count);
  for (int i = 0; i < count; ++i) {
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    if (XIGetProperty(c.display, devices[i].deviceid, property, 0, 1, False, floatType, &type, &format,
                      &items, &after, &data) == Success &&
        type == floatType && items == 1) {
      values.push_back(*reinterpret_cast<float*>(data));
    }
    if (data) XFree(data);
  }
  XIFreeDeviceInfo(devices);
  return values;
}

}  // namespace tamblo::test
