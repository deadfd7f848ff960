// Termination signals reach the program through its event loop, and a signal ignored by whoever
// started the program (nohup) stays ignored.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <vector>

#include "app/TerminationSignals.h"

namespace tamblo {
namespace {

constexpr int LOOP_TIMEOUT_MS = 5000;

TEST(TerminationSignalsTest, ArriveThroughTheEventLoopAndAnIgnoredHangUpStaysIgnored) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  std::signal(SIGHUP, SIG_IGN);
  std::vector<int> received;
  {
    TerminationSignals signals_;
    QObject::connect(&signals_, &TerminationSignals::received, [&](int number) {
      received.push_back(number);
      if (number == SIGTERM) QCoreApplication::exit(0);
    });
    std::raise(SIGHUP);  // ignored: the test goes on
    std::raise(SIGTERM);
    EXPECT_TRUE(received.empty()) << "nothing runs inside the handler";
    QTimer::singleShot(LOOP_TIMEOUT_MS, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(received, std::vector<int>{SIGTERM});
  }
  // Restored once the object is gone: the hang-up is still ignored, SIGTERM is the default again.
  struct sigaction now {};
  ::sigaction(SIGHUP, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  ::sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
}  // namespace tamblo
