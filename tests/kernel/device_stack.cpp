// Runs inside the test VM: the program's headless device stack against a real kernel. ostrel-sim
// --uhid plays the mouse; the hidraw provider, the udev monitor, OpenMouse, ApplySettings, the
// input reader, the executor and the uinput backend are the product's own. An evdev reader plays
// the desktop that receives the synthesized keys. Ends with the latency from an input report to
// the first synthesized key event.
//
// usage: device_stack OSTREL_SIM

#include <fcntl.h>
#include <linux/input.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "KernelNodes.h"
#include "SimChild.h"
#include "SimMouse.h"
#include "StackDoubles.h"
#include "UhidDevice.h"
#include "VmChecks.h"
#include "device/DeviceLink.h"
#include "device/FeatureProtocol.h"
#include "device/HandOff.h"
#include "device/InputReader.h"
#include "device/MouseProtocol.h"
#include "engine/ExecutorThread.h"
#include "engine/Sleeper.h"
#include "macro/MacroStore.h"
#include "platform/hid/HidrawAccess.h"
#include "platform/hid/InterfacePath.h"
#include "platform/hid/UdevMonitor.h"
#include "platform/input/InputBackend.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsStore.h"

namespace {

using namespace tamblo;
using namespace tamblo::vmtest;

constexpr auto kLimit = milliseconds(5000);      // one slow run in ten is several times slower
constexpr auto kQuietAfter = milliseconds(300);  // how long to listen for reports that should not come
constexpr const char* kConfigPath = "/tmp/config.ini";
constexpr int kCopyButton = 3;     // its hardware number is 3 as well
constexpr int kCopyFunction = 31;  // the editing shortcut Ctrl+C
constexpr int kLatencyRounds = 200;
constexpr const char* kSimPhys = "HID_PHYS=ostrel-sim";  // what ostrel-sim --uhid calls its mouse
const std::vector<KeyEvent> kCtrlC = {{KEY_LEFTCTRL, 1}, {KEY_C, 1}, {KEY_C, 0}, {KEY_LEFTCTRL, 0}};

std::string join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : " | ") + line;
  return text;
}

std::vector<HidDeviceChange> waitForChanges(HidMonitor& monitor, milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    auto changes = monitor.takeChanges();
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    if (!changes.empty() || left.count() < 0) return changes;
    pollfd p{monitor.fd(), POLLIN, 0};
    poll(&p, 1, static_cast<int>(left.count()));
  }
}

bool isArrivalOfHidraw(const std::vector<HidDeviceChange>& changes) {
  return changes.size() == 1 && changes[0].event == HidDeviceChange::Event::Arrival &&
         changes[0].path.rfind("/dev/hidraw", 0) == 0;
}

// Waits until `ready` holds; the flags it reads belong to other threads.
template <class Ready>
bool waitUntil(milliseconds limit, Ready ready) {
  return !waitFor(limit, [&]() -> std::string { return ready() ? "yes" : ""; }).empty();
}

// The feature lines ApplySettings produced: `count` of them, and then nothing more for a moment.
std::vector<std::string> featureLines(SimChild& sim, size_t count) {
  std::vector<std::string> lines;
  while (lines.size() < count) {
    std::string line = sim.nextLine(kLimit);
    if (line.empty()) return lines;
    lines.push_back(std::move(line));
  }
  for (auto& extra : sim.linesWithin(kQuietAfter)) lines.push_back(std::move(extra));
  return lines;
}

std::string featureLine(const char* command) {
  return std::string("feature ") + command + " 00 00 00 00";
}

// The desktop's view of the virtual keyboard, with event times on the monotonic clock.
int openKeyboardEvents(Checks& checks) {
  const std::string sysname = waitFor(kLimit, [] { return findInputByName(UINPUT_KEYBOARD_NAME); });
  const std::string node = sysname.empty() ? "" : waitFor(kLimit, [&] { return findEvdevNode(sysname); });
  const int fd = node.empty() ? -1 : open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int clock = CLOCK_MONOTONIC;
  checks.check(fd >= 0 && ioctl(fd, EVIOCSCLOCKID, &clock) == 0, "the uinput keyboard has an evdev node",
               sysname + " " + node);
  return fd;
}

// The first EV_KEY event within limit, its kernel time on the monotonic clock.
std::optional<Clock::time_point> firstKeyTime(int evdev, milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    input_event event{};
    if (left.count() < 0 || readWithin(evdev, &event, sizeof event, left) != sizeof event)
      return std::nullopt;
    if (event.type != EV_KEY) continue;
    // steady_clock is CLOCK_MONOTONIC on Linux.
    return Clock::time_point(std::chrono::seconds(event.input_event_sec) +
                             std::chrono::microseconds(event.input_event_usec));
  }
}

void drain(int evdev) {
  input_event event{};
  while (readWithin(evdev, &event, sizeof event, milliseconds(0)) > 0) {
  }
}

// Everything the program holds at run time, minus the window.
struct Stack {
  RecordingUi ui;
  HidrawAccess access;
  UdevMonitor monitor;
  DeviceLink link{access, ui};
  SettingsStore store;
  MacroStore macros;
  HandOff handOff;
  RunState run;
  NoPointerSpeed pointerSpeed;
  FeatureProtocol protocol{{link, store, run, ui, pointerSpeed, kConfigPath, {}}};
  InputReader reader{link, store, handOff, run, ui};
  InputBackend input = SelectInputBackend();  // made at start-up, before any press
  CountingSession session;
  CountingHost host;
  MonotonicSleeper sleeper;
  ExecutorThread executor{{*input.synth, session, host, ui, store, macros, handOff, sleeper}};
};

void checkDiscovery(Checks& checks, Stack& stack, const std::vector<HidDeviceChange>& arrivals) {
  // Both collections, with the lengths HidP_GetCaps would give.
  std::vector<HidInterfaceInfo> mouse;
  for (const auto& info : stack.access.enumerate())
    if (info.vendorId == OSTREL_VENDOR_ID && info.productId == OSTREL_PRODUCT_ID) mouse.push_back(info);
  const bool twoCollections = mouse.size() == 2 &&
                              mouse[0].caps == HidCaps{READ_USAGE_PAGE, MOUSE_COLLECTION_USAGE, 8, 0, 0} &&
                              mouse[1].caps == HidCaps{WRITE_USAGE_PAGE, MOUSE_COLLECTION_USAGE, 0, 0, 8};
  checks.check(twoCollections, "the hidraw provider shows the mouse as two collections",
               std::to_string(mouse.size()) + " interfaces");

  DeviceLink& link = stack.link;
  link.OpenMouse();
  checks.check(link.deviceConnected, "OpenMouse finds the mouse");
  checks.check(
      link.readHandleState() == HandleState::Opened && link.writeHandleState() == HandleState::Opened,
      "OpenMouse opens both collections");
  checks.check(
      link.inputReportLength() == 8 && link.featureReportLength() == 8, "report lengths are 8 and 8",
      std::to_string(link.inputReportLength()) + " and " + std::to_string(link.featureReportLength()));
  checks.check(isArrivalOfHidraw(arrivals) && InterfaceNode(link.devicePath()) == arrivals[0].path,
               "devicePath is on the node that arrived", link.devicePath());
}

void checkStartUp(Checks& checks, Stack& stack, SimChild& sim) {
  stack.store.replace({DefaultSettings(DEFAULT_CONFIG), DEFAULT_CONFIG});
  stack.protocol.ApplySettings();
  const std::vector<std::string> defaults = {
      featureLine("07 10 01 01"), featureLine("07 10 02 02"), featureLine("07 10 03 03"),
      featureLine("07 10 05 05"), featureLine("07 10 04 04"), featureLine("07 10 06 1f"),
      featureLine("07 11 00 00"), featureLine("07 09 00 90"),
  };
  const auto applied = featureLines(sim, defaults.size());
  checks.check(applied == defaults, "ApplySettings with the defaults sends exactly the eight reports",
               join(applied));
}

void checkCopyButton(Checks& checks, Stack& stack, SimChild& sim, int evdev) {
  stack.store.lock()->settings.keyFunction[kCopyButton - 1] = kCopyFunction;
  stack.protocol.ApplySettings();
  const auto reapplied = featureLines(sim, 8);
  checks.check(reapplied.size() == 8 && reapplied[2] == featureLine("07 10 03 1f"),
               "the copy button is handed back to the program", join(reapplied));
  checks.check(stack.run.driverRunning == 0 && stack.run.promptButton == kCopyButton,
               "the run prompt waits on it");

  sim.send("release");
  checks.check(waitUntil(kLimit, [&] { return stack.run.driverRunning == 1; }),
               "the run click starts the driver");

  // The executor starts only after the hand-off is seen, so the flags can be read without a race.
  sim.send("press " + std::to_string(kCopyButton));
  const bool handed = waitUntil(kLimit, [&] { return stack.handOff.pendingAction.load() == 1; });
  checks.check(handed && stack.handOff.pendingCode.load() == PRESS_CODE_BASE + kCopyButton,
               "the press reaches pendingCode and pendingAction",
               "pendingCode " + std::to_string(stack.handOff.pendingCode.load()));

  drain(evdev);
  stack.executor.start();
  const auto keys = readKeyEvents(evdev, kCtrlC.size(), kLimit);
  checks.check(keys == kCtrlC, "the executor types Ctrl down, C down, C up, Ctrl up through uinput",
               std::to_string(keys.size()) + " key events");
  checks.check(waitUntil(kLimit, [&] { return stack.handOff.pendingAction.load() == 0; }),
               "the executor is idle again");
  sim.send("release");
}

void checkRemoval(Checks& checks, Stack& stack, SimChild& sim) {
  sim.send("unplug");
  const std::string detached = sim.nextLine(kLimit);
  checks.check(detached == "detached", "ostrel-sim unplugs the mouse", detached);
  const auto removals = waitForChanges(stack.monitor, kLimit);
  bool removedSeen = false;
  for (const auto& change : removals) {
    if (change.event != HidDeviceChange::Event::RemoveComplete || !stack.link.IsMouseInterface(change))
      continue;
    removedSeen = true;
    stack.link.OnDeviceChange(change);
  }
  checks.check(removedSeen, "the monitor reports the removal of devicePath",
               removals.empty() ? "nothing" : removals[0].path);
  checks.check(stack.ui.ends == 1 && !stack.link.deviceConnected, "the removal ends the program");
}

// plug re-creates the device and quit destroys it, each seen by the monitor.
void checkReplug(Checks& checks, Stack& stack, SimChild& sim) {
  sim.send("plug");
  const std::string attached = sim.nextLine(kLimit);
  const std::string simHidrawAtOnce = findHidrawWith(kSimPhys);
  const auto arrivals = waitForChanges(stack.monitor, kLimit);
  checks.check(attached == "attached" && isArrivalOfHidraw(arrivals), "ostrel-sim plugs the mouse in again",
               attached);
  checks.check(!simHidrawAtOnce.empty(), "its hidraw node exists when it says attached");
  sim.send("quit");
  const std::string detached = sim.nextLine(kLimit);
  const auto removals = waitForChanges(stack.monitor, kLimit);
  checks.check(detached == "detached" && removals.size() == 1 &&
                   removals[0].event == HidDeviceChange::Event::RemoveComplete,
               "quitting ostrel-sim removes its mouse", detached);
}

// A mouse of our own, so the moment its input report goes to the kernel is known exactly.
void measureLatency(Checks& checks, Stack& stack, int evdev) {
  UhidDevice mouse;
  const sim::SimMouse shape(sim::DEFAULT_REPORT_LENGTH, sim::DEFAULT_REPORT_LENGTH);
  const std::string error = mouse.create({"Ostrel latency mouse", "latency", OSTREL_VENDOR_ID,
                                          OSTREL_PRODUCT_ID, shape.device().reportDescriptor});
  if (!checks.check(error.empty(), "a second mouse is plugged in", error)) return;
  const auto arrivals = waitForChanges(stack.monitor, kLimit);
  checks.check(isArrivalOfHidraw(arrivals), "the monitor reports the second mouse's arrival");
  // The removal ended the program, so a new start opens the mouse. (Its arrival does not name
  // devicePath: hidraw keeps a node's number while handles on it are open, so the new mouse gets
  // another node.)
  stack.link.OpenMouse();
  if (!checks.check(stack.link.deviceConnected, "OpenMouse finds the second mouse", stack.link.devicePath()))
    return;
  // The reader moves to the new handle by itself; the first round waits for it with the full limit.

  const std::vector<uint8_t> press = shape.pressReport(kCopyButton);
  const std::vector<uint8_t> release = shape.releaseReport();
  std::vector<double> micros;
  // Round 0 only warms up: the reader may still be moving to the new handle.
  for (int round = 0; round <= kLatencyRounds; ++round) {
    drain(evdev);
    const auto sent = Clock::now();
    if (!mouse.sendInput(press)) break;
    const auto first = firstKeyTime(evdev, kLimit);
    if (!first) break;
    if (round > 0) micros.push_back(std::chrono::duration<double, std::micro>(*first - sent).count());
    if (readKeyEvents(evdev, kCtrlC.size() - 1, kLimit).size() != kCtrlC.size() - 1) break;
    if (!waitUntil(kLimit, [&] { return stack.handOff.pendingAction.load() == 0; })) break;
    mouse.sendInput(release);
  }
  if (!checks.check(micros.size() == kLatencyRounds, "every press of the latency run is typed",
                    std::to_string(micros.size()) + " of " + std::to_string(kLatencyRounds)))
    return;
  checks.latencyMetric("input report to first synthesized key event (reader, executor, uinput; TCG)", micros);
}

}  // namespace

int main(int argc, char** argv) {
  Checks checks;
  if (!checks.check(argc == 2, "device_stack is given the simulator's path")) return checks.exitCode();

  Stack stack;
  checks.check(stack.monitor.fd() >= 0, "the hidraw monitor listens (kernel uevents, no udevd)");
  if (!checks.check(stack.input.name == "uinput", "synthesized input goes through uinput",
                    stack.input.name + ": " + stack.input.unavailableMessage))
    return checks.exitCode();
  const int evdev = openKeyboardEvents(checks);
  if (evdev < 0) return checks.exitCode();

  SimChild sim(argv[1], {"--uhid"});
  const std::string first = sim.started() ? sim.nextLine(kLimit) : "";
  if (!checks.check(first == "attached", "ostrel-sim --uhid plugs the mouse in", first))
    return checks.exitCode();
  checks.check(!findHidrawWith(kSimPhys).empty(), "its hidraw node exists when it says attached");
  const auto arrivals = waitForChanges(stack.monitor, kLimit);
  checks.check(isArrivalOfHidraw(arrivals), "the monitor reports the arrival of a hidraw node",
               arrivals.empty() ? "nothing" : arrivals[0].path);

  checkDiscovery(checks, stack, arrivals);
  checkStartUp(checks, stack, sim);
  stack.reader.start();
  checkCopyButton(checks, stack, sim, evdev);
  checkRemoval(checks, stack, sim);
  checkReplug(checks, stack, sim);
  measureLatency(checks, stack, evdev);

  stack.executor.stop();
  stack.reader.stop();
  checks.check(stack.ui.messages().empty(), "nothing asked the user anything", join(stack.ui.messages()));
  checks.check(stack.session.calls == 0 && stack.host.calls == 0,
               "no program, lock or DPI switch was asked for");
  close(evdev);
  return checks.exitCode();
}
