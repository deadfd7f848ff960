// The layout's X connection on an X server of the test's own, which the test then ends: the
// program must go on (Xlib ends the process by default), letters falling back to their places.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/input/XkbKeymap.h"

namespace tamblo {
namespace {

// Starts Xvfb on a free display; the display name, or "" when it did not start within 10 s.
std::string StartXvfb(pid_t& server) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  server = fork();
  if (server == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  pollfd ready{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  return number.empty() ? std::string() : ":" + number;
}

TEST(XkbKeyLayout, TheXServerGoingAwayLeavesLettersInTheirPlaces) {
  pid_t server = -1;
  const std::string display = StartXvfb(server);
  if (display.empty()) {
    if (server > 0) kill(server, SIGKILL), waitpid(server, nullptr, 0);
    GTEST_SKIP() << "no Xvfb";
  }
  std::unique_ptr<XkbKeyLayout> layout = XkbKeyLayout::open(display.c_str());
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->letterKey('z'), KEY_Z);

  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);
  EXPECT_FALSE(layout->letterKey('z').has_value());
  EXPECT_FALSE(layout->letterKey('a').has_value());
  layout.reset();  // closing a lost connection ends nothing either
}

}  // namespace
}  // namespace tamblo
