// The simulated mouse (the real ostrel-sim binary) through the program's simulator provider.

#include <gtest/gtest.h>
#include <poll.h>

#include <future>

#include "SimCommands.h"
#include "hid/SimProcess.h"
#include "platform/hid/InterfacePath.h"
#include "platform/hid/SimAccess.h"
#include "platform/hid/SimProtocol.h"

namespace tamblo {
namespace {

using test::SimProcess;
using test::TempDir;
using Event = HidDeviceChange::Event;

TEST(SimCommands, Parsing) {
  using Kind = sim::Command::Kind;
  struct Case {
    const char* line;
    Kind kind;
    int button = 0;
    std::vector<uint8_t> bytes = {};
  };
  const Case cases[] = {
      {"", Kind::None},
      {"   ", Kind::None},
      {"press 1", Kind::Press, 1},
      {"  press   6\r", Kind::Press, 6},
      {"press 0", Kind::Invalid},
      {"press 7", Kind::Invalid},
      {"press", Kind::Invalid},
      {"press 2x", Kind::Invalid},
      {"press 1 2", Kind::Invalid},
      {"release", Kind::Release},
      {"release now", Kind::Invalid},
      {"raw 06 F3 00", Kind::Raw, 0, {0x06, 0xF3, 0x00}},
      {"raw 06f300", Kind::Raw, 0, {0x06, 0xF3, 0x00}},
      {"raw", Kind::Invalid},
      {"raw 6", Kind::Invalid},
      {"raw 0g", Kind::Invalid},
      {"unplug", Kind::Unplug},
      {"plug", Kind::Plug},
      {"quit", Kind::Quit},
      {"Press 1", Kind::Invalid},
      {"jump", Kind::Invalid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto command = sim::ParseCommand(c.line);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.button, c.button);
    EXPECT_EQ(command.bytes, c.bytes);
    EXPECT_EQ(command.error.empty(), c.kind != Kind::Invalid);
  }
}

class Simulator : public ::testing::Test {
 protected:
  void start(const std::vector<std::string>& args = {}) {
    sim_ = std::make_unique<SimProcess>(dir_.path(), args);
    ASSERT_EQ(sim_->nextLine(), "attached");
    access_ = std::make_unique<SimAccess>(dir_.path());
  }
  std::vector<HidDeviceChange> waitForChanges(SimMonitor& monitor) {
    pollfd fd{monitor.fd(), POLLIN, 0};
    if (poll(&fd, 1, 10000) <= 0) return {};
    return monitor.takeChanges();
  }
  HidInterfaceInfo interface(std::size_t index) {
    const auto interfaces = access_->enumerate();
    return index < interfaces.size() ? interfaces[index] : HidInterfaceInfo{};
  }
  std::vector<uint8_t> read(HidHandle& handle, std::size_t length = 64) {
    std::vector<uint8_t> buffer(length);
    const auto n = handle.read(buffer);
    buffer.resize(n.value_or(0));
    return buffer;
  }

  TempDir dir_;
  std::unique_ptr<SimProcess> sim_;
  std::unique_ptr<SimAccess> access_;
};

TEST_F(Simulator, LooksLikeTheMouse) {
  start();
  const auto interfaces = access_->enumerate();
  ASSERT_EQ(interfaces.size(), 2u);
  const std::string node = "ostrel-sim:" + sim::SocketPath(dir_.path());
  EXPECT_EQ(interfaces[0].path, MakeInterfacePath(node, 0));
  EXPECT_EQ(interfaces[1].path, MakeInterfacePath(node, 1));
  for (const auto& interface : interfaces) {
    EXPECT_EQ(interface.vendorId, 0x18F8);
    EXPECT_EQ(interface.productId, 0x0F99);
  }
  EXPECT_EQ(interfaces[0].caps, (HidCaps{0xFF00, 1, 8, 0, 0}));
  EXPECT_EQ(interfaces[1].caps, (HidCaps{0xFF01, 1, 0, 0, 8}));
}

TEST_F(Simulator, ReportLengthsFollowTheOptions) {
  start({"--input-length", "16", "--feature-length", "32"});
  EXPECT_EQ(interface(0).caps.inputReportByteLength, 16);
  EXPECT_EQ(interface(1).caps.featureReportByteLength, 32);
  auto reader = access_->open(interface(0), HidOpenMode::Read).handle;
  ASSERT_TRUE(reader);
  sim_->send("press 1");
  EXPECT_EQ(read(*reader).size(), 16u);
}

TEST_F(Simulator, RecordsEveryFeatureReport) {
  start();
  auto writer = access_->open(interface(1), HidOpenMode::Write).handle;
  ASSERT_TRUE(writer);
  const std::vector<uint8_t> report = {0x07, 0x10, 0x06, 0x1F, 0x00, 0x00, 0x00, 0xAB};
  EXPECT_TRUE(writer->sendFeature(report));
  EXPECT_EQ(sim_->nextLine(), "feature 07 10 06 1f 00 00 00 ab");
}

TEST_F(Simulator, CommandsBecomeInputReports) {
  start();
  auto reader = access_->open(interface(0), HidOpenMode::Read).handle;
  ASSERT_TRUE(reader);
  sim_->send("press 6");
  EXPECT_EQ(read(*reader), (std::vector<uint8_t>{0x06, 0xF6, 0, 0, 0, 0, 0, 0}));
  sim_->send("press 4");  // settings button 4 is the mouse's button 5
  EXPECT_EQ(read(*reader), (std::vector<uint8_t>{0x06, 0xF5, 0, 0, 0, 0, 0, 0}));
  sim_->send("raw 09 f1");  // not a report of this collection
  sim_->send("raw 06 f3");
  EXPECT_EQ(read(*reader), (std::vector<uint8_t>{0x06, 0xF3}));
  sim_->send("release");
  EXPECT_EQ(read(*reader), (std::vector<uint8_t>{0x06, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Simulator, UnplugAndPlugLikeHotplug) {
  start();
  SimMonitor monitor(dir_.path());
  ASSERT_GE(monitor.fd(), 0);
  auto reader = access_->open(interface(0), HidOpenMode::Read).handle;
  auto writer = access_->open(interface(1), HidOpenMode::Write).handle;
  ASSERT_TRUE(reader && writer);
  auto pendingRead = std::async(std::launch::async, [&] { return read(*reader); });

  sim_->send("unplug");
  EXPECT_EQ(sim_->nextLine(), "detached");
  EXPECT_EQ(
      waitForChanges(monitor),
      (std::vector<HidDeviceChange>{{Event::RemoveComplete, "ostrel-sim:" + sim::SocketPath(dir_.path())}}));
  EXPECT_TRUE(pendingRead.get().empty());  // the blocked read fails
  EXPECT_FALSE(writer->sendFeature(std::vector<uint8_t>{0x07, 0x20, 0, 0}));
  EXPECT_TRUE(access_->enumerate().empty());

  sim_->send("press 1");
  sim_->send("plug");
  EXPECT_EQ(sim_->nextLine(), "attached");
  EXPECT_NE(sim_->errors().find("error: the mouse is unplugged"), std::string::npos);
  EXPECT_EQ(waitForChanges(monitor),
            (std::vector<HidDeviceChange>{{Event::Arrival, "ostrel-sim:" + sim::SocketPath(dir_.path())}}));
  EXPECT_EQ(access_->enumerate().size(), 2u);
}

TEST_F(Simulator, QuitIsARemovalAndTheMonitorThenStaysQuiet) {
  start();
  SimMonitor monitor(dir_.path());
  sim_->send("quit");
  EXPECT_EQ(sim_->nextLine(), "detached");
  EXPECT_EQ(sim_->finish(), 0);
  const auto changes = waitForChanges(monitor);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].event, Event::RemoveComplete);
  EXPECT_TRUE(monitor.takeChanges().empty());  // the end is said once
  pollfd fd{monitor.fd(), POLLIN, 0};
  EXPECT_EQ(poll(&fd, 1, 0), 0);  // and the descriptor no longer looks ready
}

TEST_F(Simulator, BadCommandsChangeNothing) {
  start();
  sim_->send("jump");
  sim_->send("plug");
  sim_->send("unplug");
  EXPECT_EQ(sim_->nextLine(), "detached");  // the only line: errors go to stderr
  const auto errors = sim_->errors();
  EXPECT_NE(errors.find("error: unknown command: jump"), std::string::npos);
  EXPECT_NE(errors.find("error: the mouse is already plugged in"), std::string::npos);
}

TEST_F(Simulator, OneSimulatorPerFolder) {
  start();
  SimProcess second(dir_.path());
  EXPECT_EQ(second.nextLine(std::chrono::seconds(10)), std::nullopt);
  EXPECT_EQ(second.finish(), 1);
  EXPECT_NE(second.errors().find("another simulated mouse"), std::string::npos);
}

TEST_F(Simulator, BadOptionsAreRefused) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--input-length", "0"}, {"--feature-length", "4097"}, {"--colour", "red"}}) {
    SimProcess sim(dir_.path(), args);
    EXPECT_EQ(sim.finish(), 2);
  }
}

TEST(SimulatorAbsent, NoSimulatorNoDevices) {
  TempDir dir;
  SimAccess access(dir.path());
  EXPECT_TRUE(access.enumerate().empty());
  SimMonitor monitor(dir.path());
  EXPECT_EQ(monitor.fd(), -1);
  EXPECT_TRUE(monitor.takeChanges().empty());
}

}  // namespace
}  // namespace tamblo
