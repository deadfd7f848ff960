// The window thread serving what workers post before its event loop runs: the start-up apply asks
// for messages and repaints from its own thread while the window thread waits for it.
#include "app/QtUi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

namespace tamblo {
namespace {

TEST(QtUiTest, ServingRunsWhatAWorkerPostsInItsOrderAndReleasesAWorkerThatWaitsForAnAnswer) {
  QtUi ui("Tamblo");
  std::vector<int> done;  // window thread only
  bool finished = false;
  std::thread worker([&] {
    ui.post([&] { done.push_back(1); });
    // Like a message box: the worker waits until the window thread has answered.
    std::promise<void> answered;
    ui.post([&] {
      done.push_back(2);
      answered.set_value();
    });
    answered.get_future().wait();
    ui.post([&] {
      done.push_back(3);
      finished = true;
    });
  });
  ui.servePostedUntil([&] { return finished; });
  worker.join();
  EXPECT_THAT(done, ::testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace tamblo
