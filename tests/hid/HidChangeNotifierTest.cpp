// Device changes reach the event loop's thread through the real monitor of the simulated mouse.

#include "platform/hid/qt/HidChangeNotifier.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "hid/SimProcess.h"
#include "platform/hid/SimAccess.h"

namespace tamblo {
namespace {

TEST(HidChangeNotifier, DeliversUnplugAndPlugOnTheEventLoop) {
  int argc = 1;
  char name[] = "hid_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);

  test::TempDir dir;
  test::SimProcess sim(dir.path());
  ASSERT_EQ(sim.nextLine(), "attached");
  SimMonitor monitor(dir.path());
  std::vector<HidDeviceChange::Event> seen;
  HidChangeNotifier notifier(monitor, [&](const HidDeviceChange& change) { seen.push_back(change.event); });

  sim.send("unplug");
  sim.send("plug");
  QElapsedTimer timer;
  timer.start();
  while (seen.size() < 2 && timer.elapsed() < 10000) app.processEvents(QEventLoop::WaitForMoreEvents, 100);
  EXPECT_EQ(seen, (std::vector{HidDeviceChange::Event::RemoveComplete, HidDeviceChange::Event::Arrival}));
}

}  // namespace
}  // namespace tamblo
