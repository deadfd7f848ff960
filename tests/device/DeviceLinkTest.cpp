#include "device/DeviceLink.h"

#include <gtest/gtest.h>

#include "device/DeviceDoubles.h"

namespace tamblo {
namespace {

using test::FakeHidAccess;
using test::MouseCollection;
using test::OpenOutcome;
using test::OtherDevice;
using test::RecordingUi;
using Event = HidDeviceChange::Event;

const HidInterfaceInfo READ = MouseCollection("/dev/hidraw2#0", READ_USAGE_PAGE, 8, 0);
const HidInterfaceInfo WRITE = MouseCollection("/dev/hidraw2#1", WRITE_USAGE_PAGE, 0, 16);

class DeviceLinkTest : public ::testing::Test {
 protected:
  FakeHidAccess access_;
  RecordingUi ui_;
  DeviceLink link_{access_, ui_};
};

TEST_F(DeviceLinkTest, FindsBothCollectionsInEitherOrderAndStopsAtTheSecond) {
  const auto extraRead = MouseCollection("/dev/hidraw5#0", READ_USAGE_PAGE);
  const std::vector<std::vector<HidInterfaceInfo>> walks = {
      {OtherDevice("/dev/hidraw0#0"), READ, WRITE, extraRead},
      {WRITE, OtherDevice("/dev/hidraw0#0"), READ, extraRead},
  };
  for (const auto& walk : walks) {
    FakeHidAccess access;
    access.interfaces = walk;
    DeviceLink link(access, ui_);
    EXPECT_TRUE(link.OpenMouse());
    EXPECT_TRUE(link.deviceConnected);
    EXPECT_EQ(link.readHandleState(), HandleState::Opened);
    EXPECT_EQ(link.writeHandleState(), HandleState::Opened);
    EXPECT_EQ(link.inputReportLength(), 8u);
    EXPECT_EQ(link.featureReportLength(), 16u);
    // The path of the interface the walk stopped on; nothing after it was opened.
    EXPECT_EQ(link.devicePath(), walk[2].path);
    EXPECT_EQ(access.opened().size(), 2u);
  }
}

TEST_F(DeviceLinkTest, OnlyTheFirstHundredInterfacesAreLookedAt) {
  auto walkWithMouseAt = [](std::size_t position) {
    std::vector<HidInterfaceInfo> walk;
    for (std::size_t i = 0; i < position; ++i)
      walk.push_back(OtherDevice("/dev/hidraw0#" + std::to_string(i)));
    walk.push_back(READ);
    walk.push_back(WRITE);
    return walk;
  };
  access_.interfaces = walkWithMouseAt(MAX_INTERFACE_INDEX - 2);  // indexes 98 and 99
  EXPECT_TRUE(link_.OpenMouse());
  access_.interfaces = walkWithMouseAt(MAX_INTERFACE_INDEX - 1);  // 99 and 100
  EXPECT_FALSE(link_.OpenMouse());
  EXPECT_EQ(link_.readHandleState(), HandleState::Opened);
  EXPECT_EQ(link_.writeHandleState(), HandleState::NotOpened);
}

TEST_F(DeviceLinkTest, AMouseShowingOneCollectionCountsAsAbsent) {
  access_.interfaces = {OtherDevice("/dev/hidraw0#0"), WRITE};
  EXPECT_FALSE(link_.OpenMouse());
  EXPECT_EQ(link_.featureReportLength(), 16u);
  EXPECT_EQ(link_.inputReportLength(), 0u);
  access_.interfaces = {READ, WRITE};
  ASSERT_TRUE(link_.OpenMouse());
  access_.interfaces = {OtherDevice("/dev/hidraw0#0")};
  EXPECT_FALSE(link_.OpenMouse());
  EXPECT_FALSE(link_.deviceConnected);  // a connected mouse opened again and not found is gone
}

TEST_F(DeviceLinkTest, AFailedOpenStillCountsAsFoundButSendsNothing) {
  access_.interfaces = {READ, WRITE};
  access_.outcomes[WRITE.path] = OpenOutcome::Fails;
  EXPECT_TRUE(link_.OpenMouse());
  EXPECT_EQ(link_.writeHandleState(), HandleState::OpenFailed);
  EXPECT_FALSE(link_.SendFeature(std::vector<uint8_t>(16, 0)));
  EXPECT_TRUE(ui_.messages().empty());  // not a permission problem: nothing to explain
}

TEST_F(DeviceLinkTest, APermissionProblemIsExplainedOnce) {
  access_.interfaces = {READ, WRITE};
  access_.outcomes[READ.path] = OpenOutcome::PermissionDenied;
  access_.outcomes[WRITE.path] = OpenOutcome::PermissionDenied;
  EXPECT_TRUE(link_.OpenMouse());
  EXPECT_TRUE(link_.OpenMouse());
  const auto messages = ui_.messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("packaging/70-ostrel-mouse.rules"), std::string::npos);
  EXPECT_NE(messages[0].find("/dev/hidraw2"), std::string::npos);
  EXPECT_EQ(messages[0].find("#"), std::string::npos);  // names the node, not our interface path
}

TEST_F(DeviceLinkTest, ARepeatedOpenReleasesTheEarlierHandlesFirst) {
  access_.interfaces = {READ, WRITE};
  ASSERT_TRUE(link_.OpenMouse());
  const auto firstRead = access_.last(HidOpenMode::Read);
  const auto firstWrite = access_.last(HidOpenMode::Write);
  ASSERT_TRUE(link_.OpenMouse());
  EXPECT_TRUE(firstRead->cancelled());
  EXPECT_TRUE(firstWrite->cancelled());
  EXPECT_EQ(access_.opened().size(), 4u);  // both opened again, not skipped as already set
  EXPECT_TRUE(link_.SendFeature(std::vector<uint8_t>(16, 0)));
  EXPECT_EQ(access_.last(HidOpenMode::Write)->features().size(), 1u);
}

TEST_F(DeviceLinkTest, DeviceChanges) {
  struct Case {
    const char* name;
    HidDeviceChange change;
    bool connectedBefore;
    bool endsProgram;
    bool connectedAfter;
    std::size_t opensAfter;  // 2 from the set-up
  };
  const Case cases[] = {
      {"removal of the mouse's node", {Event::RemoveComplete, "/dev/hidraw2"}, true, true, false, 2},
      {"removal of devicePath itself", {Event::RemoveComplete, "/dev/hidraw2#0"}, true, true, false, 2},
      {"removal differing only in case", {Event::RemoveComplete, "/DEV/HIDRAW2"}, true, true, false, 2},
      {"removal of another device", {Event::RemoveComplete, "/dev/hidraw7"}, true, false, true, 2},
      {"removal of the mouse's other collection",
       {Event::RemoveComplete, "/dev/hidraw2#1"},
       true,
       false,
       true,
       2},
      {"arrival while connected", {Event::Arrival, "/dev/hidraw2"}, true, false, true, 2},
      {"arrival while not connected", {Event::Arrival, "/dev/hidraw2"}, false, false, true, 4},
      {"arrival of another device", {Event::Arrival, "/dev/hidraw7"}, false, false, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeHidAccess access;
    access.interfaces = {WRITE, READ};  // the walk stops on READ: devicePath "/dev/hidraw2#0"
    RecordingUi ui;
    DeviceLink link(access, ui);
    link.OpenMouse();
    ASSERT_EQ(link.devicePath(), READ.path);
    link.deviceConnected = c.connectedBefore;
    link.OnDeviceChange(c.change);
    EXPECT_EQ(ui.ends.load(), c.endsProgram ? 1 : 0);
    EXPECT_EQ(link.deviceConnected.load(), c.connectedAfter);
    EXPECT_EQ(access.opened().size(), c.opensAfter);
    EXPECT_EQ(ui.closes.load(), 0);  // removal skips the close procedure
  }
}

}  // namespace
}  // namespace tamblo
