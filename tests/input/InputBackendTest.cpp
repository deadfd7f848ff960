#include "platform/input/InputBackend.h"

#include <atomic>
#include <future>

#include <gtest/gtest.h>

#include "input/RecordingFdIo.h"
#include "platform/input/DeferredInputSynth.h"

namespace tamblo {
namespace {

// Events that come before the choice is made wait for it and reach the chosen backend.
TEST(InputBackend, ChosenOnAThreadOfItsOwnAndWaitedForByTheFirstEvent) {
  test::RecordingFdIo io;
  std::promise<void> mayChoose;
  DeferredInputSynth input([&io, chosen = mayChoose.get_future().share()] {
    chosen.wait();
    return SelectInputBackend({"/dev/uinput", "", &io});
  });
  auto typed = std::async(std::launch::async, [&input] { input.key('A', 0x1E, 0); });
  mayChoose.set_value();
  typed.wait();
  EXPECT_EQ(input.backend().name, "uinput");
  EXPECT_EQ(io.devices.at(test::RecordingFdIo::FIRST_FD).written.size(), 2u);
}

// The choice begins when started, or with the first event; a choice never begun is never made.
TEST(InputBackend, ChosenOnceWhenStartedOrAtTheFirstEventAndNeverOtherwise) {
  test::RecordingFdIo io;
  std::atomic<int> choices = 0;
  const auto choose = [&io, &choices] {
    ++choices;
    return SelectInputBackend({"/dev/uinput", "", &io});
  };
  { DeferredInputSynth unused(choose); }
  EXPECT_EQ(choices, 0);
  {
    DeferredInputSynth started(choose);
    started.start();
    started.start();
    EXPECT_EQ(started.backend().name, "uinput");
  }
  EXPECT_EQ(choices, 1);
  {
    DeferredInputSynth typedInto(choose);
    typedInto.mouseButton(MOUSEEVENTF_LEFTDOWN);
    typedInto.start();
  }
  EXPECT_EQ(choices, 2);
}

TEST(InputBackend, PrefersUinput) {
  test::RecordingFdIo io;
  InputBackend backend = SelectInputBackend({"/dev/uinput", "", &io});
  EXPECT_EQ(backend.name, "uinput");
  EXPECT_TRUE(backend.unavailableMessage.empty());
  backend.synth->key('A', 0x1E, 0);
  EXPECT_EQ(io.devices.at(test::RecordingFdIo::FIRST_FD).written.size(), 2u);
}

TEST(InputBackend, WithoutADisplayLettersKeepTheirUsPlaces) {
  test::RecordingFdIo io;
  InputBackend backend = SelectInputBackend({"/dev/uinput", "", &io});
  ASSERT_EQ(backend.name, "uinput");
  backend.synth->key('Z', 0x2C, 0);
  backend.synth->key('Z', 0x2C, KEYEVENTF_KEYUP);
  const std::vector<input_event>& written = io.devices.at(test::RecordingFdIo::FIRST_FD).written;
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[0].code, KEY_Z);
  EXPECT_EQ(written[2].code, KEY_Z);
}

TEST(InputBackend, WithNeitherBackendSaysWhyAndDropsEvents) {
  test::RecordingFdIo io;
  io.openErrno = EACCES;
  InputBackend backend = SelectInputBackend({"/dev/uinput", "", &io});
  EXPECT_EQ(backend.name, "none");
  ASSERT_NE(backend.synth, nullptr);
  backend.synth->key('A', 0x1E, 0);
  backend.synth->mouseButton(MOUSEEVENTF_LEFTDOWN);
  const std::string& message = backend.unavailableMessage;
  EXPECT_NE(message.find("/dev/uinput: Permission denied"), std::string::npos) << message;
  EXPECT_NE(message.find("no X display"), std::string::npos) << message;
  EXPECT_NE(message.find("packaging/70-ostrel-mouse.rules"), std::string::npos) << message;
}

TEST(InputBackend, RealUinputMissingOnThisKindOfMachineIsReportedNotFatal) {
  InputBackend backend = SelectInputBackend({"/nonexistent/uinput", "", nullptr});
  EXPECT_EQ(backend.name, "none");
  EXPECT_NE(backend.unavailableMessage.find("/nonexistent/uinput: No such file or directory"),
            std::string::npos)
      << backend.unavailableMessage;
}

}  // namespace
}  // namespace tamblo
