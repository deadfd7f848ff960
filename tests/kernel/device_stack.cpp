// Runs inside the test VM: the program's headless device stack against a real kernel. ostrel-sim
// --uhid plays the mouse; the hidraw provider, the udev monitor, OpenMouse, ApplySettings and the
// input reader are the product's own.
//
// usage: device_stack OSTREL_SIM

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "KernelNodes.h"
#include "SimChild.h"
#include "StackDoubles.h"
#include "VmChecks.h"
#include "device/DeviceLink.h"
#include "device/FeatureProtocol.h"
#include "device/HandOff.h"
#include "device/InputReader.h"
#include "device/MouseProtocol.h"
#include "platform/hid/HidrawAccess.h"
#include "platform/hid/InterfacePath.h"
#include "platform/hid/UdevMonitor.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsStore.h"

namespace {

using namespace tamblo;
using namespace tamblo::vmtest;

constexpr auto kLimit = milliseconds(5000);      // one slow run in ten is several times slower
constexpr auto kQuietAfter = milliseconds(300);  // how long to listen for reports that should not come
constexpr const char* kConfigPath = "/tmp/config.ini";
constexpr int kCopyButton = 3;     // hardware number 3 as well
constexpr int kCopyFunction = 31;  // the editing shortcut Ctrl+C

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

}  // namespace

int main(int argc, char** argv) {
  Checks checks;
  if (!checks.check(argc == 2, "device_stack is given the simulator's path")) return checks.exitCode();

  UdevMonitor monitor;
  checks.check(monitor.fd() >= 0, "the hidraw monitor listens (kernel uevents, no udevd)");

  SimChild sim(argv[1], {"--uhid"});
  const std::string first = sim.started() ? sim.nextLine(kLimit) : "";
  if (!checks.check(first == "attached", "ostrel-sim --uhid plugs the mouse in", first))
    return checks.exitCode();

  const auto arrivals = waitForChanges(monitor, kLimit);
  const bool arrived = arrivals.size() == 1 && arrivals[0].event == HidDeviceChange::Event::Arrival &&
                       arrivals[0].path.rfind("/dev/hidraw", 0) == 0;
  checks.check(arrived, "the monitor reports the arrival of a hidraw node",
               arrivals.empty() ? "nothing" : arrivals[0].path);

  // Enumeration: both collections, with the lengths HidP_GetCaps would give.
  HidrawAccess access;
  std::vector<HidInterfaceInfo> mouse;
  for (const auto& info : access.enumerate())
    if (info.vendorId == OSTREL_VENDOR_ID && info.productId == OSTREL_PRODUCT_ID) mouse.push_back(info);
  const bool twoCollections = mouse.size() == 2 &&
                              mouse[0].caps == HidCaps{READ_USAGE_PAGE, MOUSE_COLLECTION_USAGE, 8, 0, 0} &&
                              mouse[1].caps == HidCaps{WRITE_USAGE_PAGE, MOUSE_COLLECTION_USAGE, 0, 0, 8};
  checks.check(twoCollections, "the hidraw provider shows the mouse as two collections",
               std::to_string(mouse.size()) + " interfaces");

  RecordingUi ui;
  DeviceLink link(access, ui);
  link.deviceConnected = link.OpenMouse();
  checks.check(link.deviceConnected, "OpenMouse finds the mouse");
  checks.check(
      link.readHandleState() == HandleState::Opened && link.writeHandleState() == HandleState::Opened,
      "OpenMouse opens both collections");
  checks.check(
      link.inputReportLength() == 8 && link.featureReportLength() == 8, "report lengths are 8 and 8",
      std::to_string(link.inputReportLength()) + " and " + std::to_string(link.featureReportLength()));
  checks.check(arrived && InterfaceNode(link.devicePath()) == arrivals[0].path,
               "devicePath is on the node that arrived", link.devicePath());

  // Start-up: the built-in defaults, applied.
  SettingsStore store;
  store.replace({DefaultSettings(DEFAULT_CONFIG), DEFAULT_CONFIG});
  HandOff handOff;
  RunState run;
  NoPointerSpeed pointerSpeed;
  FeatureProtocol protocol({link, store, run, ui, pointerSpeed, kConfigPath, {}});
  protocol.ApplySettings();
  const std::vector<std::string> defaults = {
      featureLine("07 10 01 01"), featureLine("07 10 02 02"), featureLine("07 10 03 03"),
      featureLine("07 10 05 05"), featureLine("07 10 04 04"), featureLine("07 10 06 1f"),
      featureLine("07 11 00 00"), featureLine("07 09 00 90"),
  };
  const auto applied = featureLines(sim, defaults.size());
  checks.check(applied == defaults, "ApplySettings with the defaults sends exactly the eight reports",
               join(applied));

  InputReader reader(link, store, handOff, run, ui);
  reader.start();

  // A button handed back for Ctrl+C.
  store.lock()->settings.keyFunction[kCopyButton - 1] = kCopyFunction;
  protocol.ApplySettings();
  const auto reapplied = featureLines(sim, defaults.size());
  checks.check(reapplied.size() == defaults.size() && reapplied[2] == featureLine("07 10 03 1f"),
               "the copy button is handed back to the program", join(reapplied));
  checks.check(run.driverRunning == 0 && run.promptButton == kCopyButton, "the run prompt waits on it");

  sim.send("release");
  checks.check(waitUntil(kLimit, [&] { return run.driverRunning == 1; }), "the run click starts the driver");

  sim.send("press " + std::to_string(kCopyButton));
  const bool handed = waitUntil(kLimit, [&] { return handOff.pendingAction.load() == 1; });
  checks.check(handed && handOff.pendingCode.load() == PRESS_CODE_BASE + kCopyButton,
               "the press reaches pendingCode and pendingAction",
               "pendingCode " + std::to_string(handOff.pendingCode.load()));
  sim.send("release");

  // Removal.
  sim.send("unplug");
  const std::string detached = sim.nextLine(kLimit);
  checks.check(detached == "detached", "ostrel-sim unplugs the mouse", detached);
  const auto removals = waitForChanges(monitor, kLimit);
  bool removedSeen = false;
  for (const auto& change : removals) {
    if (change.event != HidDeviceChange::Event::RemoveComplete || !link.IsMouseInterface(change)) continue;
    removedSeen = true;
    link.OnDeviceChange(change);
  }
  checks.check(removedSeen, "the monitor reports the removal of devicePath",
               removals.empty() ? "nothing" : removals[0].path);
  checks.check(ui.ends == 1 && !link.deviceConnected, "the removal ends the program");

  reader.stop();
  checks.check(ui.messages().empty(), "nothing asked the user anything", join(ui.messages()));
  sim.send("quit");
  return checks.exitCode();
}
