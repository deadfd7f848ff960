// Runs inside the test VM and proves the kernel paths the product relies on, without the product:
// a uhid device seen through hidraw (identity, descriptor, feature and input reports, removal) and a
// uinput keyboard seen through evdev. Also times the bare kernel path from an input report to a
// synthesized key event, as the floor under the product's own figure.

#include <fcntl.h>
#include <linux/hidraw.h>
#include <linux/input.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "KernelNodes.h"
#include "UhidDevice.h"
#include "VmChecks.h"

namespace {

using namespace tamblo::vmtest;

constexpr uint16_t kVendor = 0x18F8;
constexpr uint16_t kProduct = 0x0F99;
constexpr char kUniq[] = "kernel-probe";
constexpr auto kNodeLimit = milliseconds(3000);  // nodes appear within ~20 ms; a slow run takes longer
constexpr auto kEventLimit = milliseconds(2000);
constexpr int kLatencyRounds = 200;

// The mouse's two vendor collections: 0xFF00/1 with input report 6, 0xFF01/1 with feature report 7,
// seven data bytes each.
const std::vector<uint8_t> kMouseDescriptor = {
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01,        // Usage Page 0xFF00, Usage 1, Collection (Application)
    0x85, 0x06, 0x15, 0x00, 0x26, 0xFF, 0x00,        //   Report ID 6, Logical 0..255
    0x75, 0x08, 0x95, 0x07, 0x09, 0x01, 0x81, 0x02,  //   7 bytes, Input
    0xC0,                                            // End Collection
    0x06, 0x01, 0xFF, 0x09, 0x01, 0xA1, 0x01,        // Usage Page 0xFF01, Usage 1, Collection (Application)
    0x85, 0x07, 0x15, 0x00, 0x26, 0xFF, 0x00,        //   Report ID 7, Logical 0..255
    0x75, 0x08, 0x95, 0x07, 0x09, 0x01, 0xB1, 0x02,  //   7 bytes, Feature
    0xC0,                                            // End Collection
};

std::string hex(const std::vector<uint8_t>& bytes) {
  std::string text;
  char two[4];
  for (uint8_t b : bytes) {
    std::snprintf(two, sizeof two, text.empty() ? "%02x" : " %02x", b);
    text += two;
  }
  return text;
}

std::string errnoText(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

bool emit(int fd, uint16_t type, uint16_t code, int32_t value) {
  input_event event{};
  event.type = type;
  event.code = code;
  event.value = value;
  return write(fd, &event, sizeof event) == static_cast<ssize_t>(sizeof event);
}

bool emitKey(int fd, uint16_t code, int32_t value) {
  return emit(fd, EV_KEY, code, value) && emit(fd, EV_SYN, SYN_REPORT, 0);
}

// A uinput keyboard with Ctrl and C; returns its fd and sets `sysname` ("inputN"), or -1.
int createKeyboard(Checks& checks, std::string& sysname) {
  const int fd = open("/dev/uinput", O_WRONLY | O_CLOEXEC);
  if (!checks.check(fd >= 0, "/dev/uinput opens", errnoText("open"))) return -1;
  ioctl(fd, UI_SET_EVBIT, EV_KEY);
  ioctl(fd, UI_SET_KEYBIT, KEY_LEFTCTRL);
  ioctl(fd, UI_SET_KEYBIT, KEY_C);
  uinput_setup setup{};
  setup.id.bustype = BUS_VIRTUAL;
  std::snprintf(setup.name, sizeof setup.name, "kernel probe keyboard");
  const bool created = ioctl(fd, UI_DEV_SETUP, &setup) == 0 && ioctl(fd, UI_DEV_CREATE) == 0;
  if (!checks.check(created, "uinput keyboard is created", errnoText("UI_DEV_CREATE"))) {
    close(fd);
    return -1;
  }
  char name[64] = {};
  const bool named = ioctl(fd, UI_GET_SYSNAME(sizeof name), name) >= 0;
  checks.check(named, "UI_GET_SYSNAME names the keyboard", errnoText("UI_GET_SYSNAME"));
  sysname = name;
  return fd;
}

void checkHidrawIdentity(Checks& checks, int hidraw, const std::string& node) {
  hidraw_devinfo info{};
  const bool known = ioctl(hidraw, HIDIOCGRAWINFO, &info) == 0;
  char got[64];
  std::snprintf(got, sizeof got, "bus %u %04x:%04x", info.bustype, static_cast<uint16_t>(info.vendor),
                static_cast<uint16_t>(info.product));
  checks.check(known && info.bustype == BUS_USB && static_cast<uint16_t>(info.vendor) == kVendor &&
                   static_cast<uint16_t>(info.product) == kProduct,
               "HIDIOCGRAWINFO reports USB 18f8:0f99", got);

  int size = 0;
  hidraw_report_descriptor descriptor{};
  const bool read =
      ioctl(hidraw, HIDIOCGRDESCSIZE, &size) == 0 && size > 0 &&
      (descriptor.size = static_cast<uint32_t>(size), ioctl(hidraw, HIDIOCGRDESC, &descriptor) == 0);
  const std::vector<uint8_t> viaIoctl(descriptor.value, descriptor.value + (read ? descriptor.size : 0));
  checks.check(viaIoctl == kMouseDescriptor, "HIDIOCGRDESC returns the descriptor", hex(viaIoctl));

  // Enumeration reads the descriptor from sysfs, where no permission on the node is needed.
  const std::string sysfs =
      "/sys/class/hidraw/" + node.substr(node.rfind('/') + 1) + "/device/report_descriptor";
  const std::vector<uint8_t> viaSysfs = readBinaryFile(sysfs);
  checks.check(viaSysfs == kMouseDescriptor, "sysfs report_descriptor is the descriptor", hex(viaSysfs));
}

void checkFeatureReport(Checks& checks, UhidDevice& mouse, int hidraw) {
  const std::vector<uint8_t> report = {0x07, 0x10, 0x06, 0x1f, 0x00, 0x00, 0x00, 0x00};
  std::vector<uint8_t> buffer = report;
  const int sent = ioctl(hidraw, HIDIOCSFEATURE(buffer.size()), buffer.data());
  checks.check(sent == static_cast<int>(report.size()), "HIDIOCSFEATURE returns the report length",
               sent < 0 ? errnoText("HIDIOCSFEATURE") : std::to_string(sent));
  const auto received = mouse.featureReports(1, kEventLimit);
  checks.check(received.size() == 1 && received[0] == report,
               "the device receives the feature report as sent",
               received.empty() ? "nothing arrived" : hex(received.back()));
}

void checkInputReport(Checks& checks, UhidDevice& mouse, int hidraw) {
  const std::vector<uint8_t> report = {0x06, 0xF1, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  checks.check(mouse.sendInput(report), "UHID_INPUT2 is accepted", errnoText("write"));
  std::vector<uint8_t> got(64);
  const ssize_t n = readWithin(hidraw, got.data(), got.size(), kEventLimit);
  got.resize(n > 0 ? static_cast<size_t>(n) : 0);
  checks.check(got == report, "hidraw read returns the input report, report ID first", hex(got));
}

void checkKeyboard(Checks& checks, int keyboard, int evdev) {
  char name[64] = {};
  ioctl(evdev, EVIOCGNAME(sizeof name), name);
  checks.check(std::string(name) == "kernel probe keyboard", "evdev node belongs to the uinput keyboard",
               name);
  const bool written = emitKey(keyboard, KEY_LEFTCTRL, 1) && emitKey(keyboard, KEY_C, 1) &&
                       emitKey(keyboard, KEY_C, 0) && emitKey(keyboard, KEY_LEFTCTRL, 0);
  checks.check(written, "uinput accepts key events", errnoText("write"));
  const std::vector<KeyEvent> expected = {{KEY_LEFTCTRL, 1}, {KEY_C, 1}, {KEY_C, 0}, {KEY_LEFTCTRL, 0}};
  const std::vector<KeyEvent> got = readKeyEvents(evdev, expected.size(), kEventLimit);
  checks.check(got == expected, "evdev sees Ctrl down, C down, C up, Ctrl up",
               std::to_string(got.size()) + " key events");
}

// Input report in, hidraw read, key written to uinput, key read from evdev: one thread, no product code.
void measureKernelPath(Checks& checks, UhidDevice& mouse, int hidraw, int keyboard, int evdev) {
  const std::vector<uint8_t> report = {0x06, 0xF1, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  std::vector<double> micros;
  std::array<uint8_t, 64> buffer{};
  for (int round = 0; round < kLatencyRounds; ++round) {
    const auto start = Clock::now();
    if (!mouse.sendInput(report) || readWithin(hidraw, buffer.data(), buffer.size(), kEventLimit) <= 0) break;
    const int32_t down = round % 2 == 0 ? 1 : 0;  // alternate, since a repeated "down" is dropped
    if (!emitKey(keyboard, KEY_C, down) || readKeyEvents(evdev, 1, kEventLimit).size() != 1) break;
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    // Drain the SYN_REPORT so the next round reads its own key.
    input_event rest{};
    readWithin(evdev, &rest, sizeof rest, milliseconds(0));
  }
  if (!checks.check(micros.size() == kLatencyRounds, "kernel path round trips complete",
                    std::to_string(micros.size()) + " of " + std::to_string(kLatencyRounds)))
    return;
  checks.latencyMetric("bare kernel path, input report to evdev key event (one thread, TCG)", micros);
}

}  // namespace

int main() {
  Checks checks;
  UeventMonitor uevents;
  checks.check(uevents.ok(), "kernel uevent socket opens", errnoText("netlink"));

  UhidDevice mouse;
  const auto created = Clock::now();
  const std::string error = mouse.create({"Ostrel kernel probe", kUniq, kVendor, kProduct, kMouseDescriptor});
  if (!checks.check(error.empty(), "uhid device is created", error)) return checks.exitCode();

  const std::string node = waitFor(kNodeLimit, [] { return findHidrawByUniq(kUniq); });
  if (!checks.check(!node.empty(), "hidraw node appears")) return checks.exitCode();
  char took[80];
  std::snprintf(took, sizeof took, "hidraw node %s present %.1f ms after UHID_CREATE2", node.c_str(),
                std::chrono::duration<double, std::milli>(Clock::now() - created).count());
  checks.metric(took);
  const std::string devname = node.substr(std::strlen("/dev/"));
  checks.check(uevents.waitFor("add", devname, kEventLimit), "uevent add for " + devname);

  const int hidraw = open(node.c_str(), O_RDWR | O_CLOEXEC);
  if (!checks.check(hidraw >= 0, "hidraw node opens", errnoText("open"))) return checks.exitCode();
  checkHidrawIdentity(checks, hidraw, node);
  checkFeatureReport(checks, mouse, hidraw);
  checkInputReport(checks, mouse, hidraw);

  std::string sysname;
  const int keyboard = createKeyboard(checks, sysname);
  if (keyboard >= 0) {
    const std::string evdevNode = waitFor(kNodeLimit, [&] { return findEvdevNode(sysname); });
    const int evdev = evdevNode.empty() ? -1 : open(evdevNode.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (checks.check(evdev >= 0, "evdev node of the keyboard opens", sysname + " " + evdevNode)) {
      checkKeyboard(checks, keyboard, evdev);
      measureKernelPath(checks, mouse, hidraw, keyboard, evdev);
      close(evdev);
    }
    ioctl(keyboard, UI_DEV_DESTROY);
    close(keyboard);
  }

  close(hidraw);
  mouse.destroy();
  checks.check(uevents.waitFor("remove", devname, kEventLimit), "uevent remove for " + devname);
  const std::string left =
      waitFor(kNodeLimit, [&]() -> std::string { return findHidrawByUniq(kUniq).empty() ? "gone" : ""; });
  checks.check(left == "gone", "hidraw node disappears after UHID_DESTROY");
  return checks.exitCode();
}
