#include "platform/input/UinputSink.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "input/RecordingFdIo.h"
#include "platform/input/VirtualKeyMap.h"

namespace tamblo {
namespace {

using test::RecordingFdIo;
constexpr int KEYBOARD_FD = RecordingFdIo::FIRST_FD;
constexpr int MOUSE_FD = RecordingFdIo::FIRST_FD + 1;

struct Written {
  int type, code, value;
  friend bool operator==(const Written&, const Written&) = default;
};

std::vector<Written> WrittenTo(const test::UinputDeviceRecord& device) {
  std::vector<Written> out;
  for (const input_event& e : device.written) out.push_back({e.type, e.code, e.value});
  return out;
}

TEST(UinputSink, CreatesAKeyboardWithEveryMappedKeyAndASeparateThreeButtonMouse) {
  RecordingFdIo io;
  std::string failure;
  auto sink = UinputSink::create(io, "/dev/uinput", failure);
  ASSERT_NE(sink, nullptr) << failure;
  ASSERT_EQ(io.devices.size(), 2u);

  const auto& keyboard = io.devices.at(KEYBOARD_FD);
  EXPECT_EQ(keyboard.path, "/dev/uinput");
  EXPECT_EQ(keyboard.flags & O_ACCMODE, O_WRONLY);
  EXPECT_TRUE(keyboard.flags & O_CLOEXEC);
  EXPECT_EQ(keyboard.eventTypes, (std::set<int>{EV_KEY}));
  std::set<int> mapped;
  for (const VirtualKeyRow& row : VirtualKeyRows()) mapped.insert(row.evdev);
  EXPECT_EQ(keyboard.keys, mapped);
  EXPECT_STREQ(keyboard.setup.name, UINPUT_KEYBOARD_NAME);
  EXPECT_EQ(keyboard.setup.id.bustype, BUS_VIRTUAL);
  EXPECT_TRUE(keyboard.created);

  const auto& mouse = io.devices.at(MOUSE_FD);
  EXPECT_EQ(mouse.eventTypes, (std::set<int>{EV_KEY, EV_REL}));
  EXPECT_EQ(mouse.keys, (std::set<int>{BTN_LEFT, BTN_RIGHT, BTN_MIDDLE}));
  EXPECT_EQ(mouse.relativeAxes, (std::set<int>{REL_X, REL_Y}));
  EXPECT_STREQ(mouse.setup.name, UINPUT_MOUSE_NAME);
  EXPECT_TRUE(mouse.created);
}

TEST(UinputSink, EachEventIsFollowedBySynReportOnItsOwnDevice) {
  RecordingFdIo io;
  std::string failure;
  auto sink = UinputSink::create(io, "/dev/uinput", failure);
  ASSERT_NE(sink, nullptr);
  sink->send({EvdevDevice::Keyboard, KEY_LEFTCTRL, true});
  sink->send({EvdevDevice::Mouse, BTN_RIGHT, true});
  sink->send({EvdevDevice::Keyboard, KEY_LEFTCTRL, false});
  sink->send({EvdevDevice::Mouse, BTN_RIGHT, false});

  std::vector<Written> keyboard = {
      {EV_KEY, KEY_LEFTCTRL, 1}, {EV_SYN, SYN_REPORT, 0}, {EV_KEY, KEY_LEFTCTRL, 0}, {EV_SYN, SYN_REPORT, 0}};
  std::vector<Written> mouse = {
      {EV_KEY, BTN_RIGHT, 1}, {EV_SYN, SYN_REPORT, 0}, {EV_KEY, BTN_RIGHT, 0}, {EV_SYN, SYN_REPORT, 0}};
  EXPECT_EQ(WrittenTo(io.devices.at(KEYBOARD_FD)), keyboard);
  EXPECT_EQ(WrittenTo(io.devices.at(MOUSE_FD)), mouse);
  // One write per event with its report, so no reader sees a key without it.
  EXPECT_EQ(std::count(io.log.begin(), io.log.end(), "write 3"), 2);
}

TEST(UinputSink, ShutdownReleasesHeldInputBeforeTheDevicesGo) {
  RecordingFdIo io;
  std::string failure;
  {
    EvdevInputSynth synth(UinputSink::create(io, "/dev/uinput", failure));
    synth.key(0x12, 0, 0);
    synth.mouseButton(MOUSEEVENTF_MIDDLEDOWN);
    io.log.clear();
  }
  std::vector<std::string> expected = {"write 4", "write 3", "destroy 4", "close 4", "destroy 3", "close 3"};
  EXPECT_EQ(io.log, expected);
  EXPECT_EQ(WrittenTo(io.devices.at(MOUSE_FD)).back(), (Written{EV_SYN, SYN_REPORT, 0}));
  EXPECT_EQ(WrittenTo(io.devices.at(MOUSE_FD)).at(2), (Written{EV_KEY, BTN_MIDDLE, 0}));
  EXPECT_EQ(WrittenTo(io.devices.at(KEYBOARD_FD)).at(2), (Written{EV_KEY, KEY_LEFTALT, 0}));
}

TEST(UinputSink, NoAccessGivesTheReason) {
  RecordingFdIo io;
  io.openErrno = EACCES;
  std::string failure;
  EXPECT_EQ(UinputSink::create(io, "/dev/uinput", failure), nullptr);
  EXPECT_EQ(failure, "/dev/uinput: Permission denied");
}

TEST(UinputSink, AFailedSecondDeviceTakesTheFirstDownWithIt) {
  RecordingFdIo io;
  io.failCreateOfOpen = 1;
  std::string failure;
  EXPECT_EQ(UinputSink::create(io, "/dev/uinput", failure), nullptr);
  EXPECT_NE(failure.find(UINPUT_MOUSE_NAME), std::string::npos) << failure;
  EXPECT_NE(failure.find("Invalid argument"), std::string::npos) << failure;
  EXPECT_TRUE(io.devices.at(KEYBOARD_FD).destroyed);
  EXPECT_TRUE(io.devices.at(KEYBOARD_FD).closed);
  EXPECT_TRUE(io.devices.at(MOUSE_FD).closed);
}

}  // namespace
}  // namespace tamblo
