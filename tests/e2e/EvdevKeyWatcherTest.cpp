// The uinput way of typing cannot run where /dev/uinput is missing, so its reader is checked on a
// pipe: evdev codes are named as the private X server names the same keys, and only keys count.
#include "e2e/EvdevKeyWatcher.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace tamblo::e2e {
namespace {

input_event Event(uint16_t type, uint16_t code, int32_t value) {
  input_event event{};
  event.type = type;
  event.code = code;
  event.value = value;
  return event;
}

TEST(EvdevKeyWatcherTest, NamesEvdevKeysAsTheXServerDoes) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server";
  int pipeFds[2];
  ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
  auto watcher = EvdevKeyWatcher::reading({pipeFds[0]});
  const std::vector<input_event> events = {
      Event(EV_KEY, KEY_LEFTCTRL, 1), Event(EV_SYN, SYN_REPORT, 0),   Event(EV_KEY, KEY_C, 1),
      Event(EV_KEY, KEY_C, 0),        Event(EV_KEY, KEY_LEFTCTRL, 0),
  };
  const auto size = static_cast<ssize_t>(events.size() * sizeof(input_event));
  ASSERT_EQ(write(pipeFds[1], events.data(), static_cast<size_t>(size)), size);
  EXPECT_THAT(watcher->take(200), ::testing::ElementsAre("down Control_L", "down c", "up c", "up Control_L"));
  close(pipeFds[1]);
}

}  // namespace
}  // namespace tamblo::e2e
