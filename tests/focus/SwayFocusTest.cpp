// The sway watcher against a stand-in for sway's IPC socket, and the framing it reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>

#include "focus/SwayIpc.h"
#include "focus/qt/SwayFocus.h"
#include "platform/ipc/UnixListener.h"

namespace tamblo {
namespace {

using ::testing::ElementsAre;

TEST(SwayIpcTest, FramesSplitAnywhereAreJoinedAndABadOneBreaksTheStream) {
  const std::string two =
      EncodeSwayMessage(SWAY_SUBSCRIBE, R"({"success":true})") + EncodeSwayMessage(SWAY_WINDOW_EVENT, "{}");
  SwayFrameReader reader;
  std::vector<SwayMessage> got;
  for (char c : two) {
    for (SwayMessage& m : reader.feed(std::string_view(&c, 1))) got.push_back(std::move(m));
  }
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].type, SWAY_SUBSCRIBE);
  EXPECT_EQ(got[0].payload, R"({"success":true})");
  EXPECT_EQ(got[1].type, SWAY_WINDOW_EVENT);

  SwayFrameReader bad;
  bad.feed("not-ipc-at-all");
  EXPECT_TRUE(bad.broken());
  SwayFrameReader huge;
  std::string header = EncodeSwayMessage(SWAY_WINDOW_EVENT, "");
  const uint32_t tooLong = SWAY_MAX_PAYLOAD + 1;
  std::memcpy(header.data() + 6, &tooLong, sizeof tooLong);
  huge.feed(header);
  EXPECT_TRUE(huge.broken()) << "an oversized frame is not waited for";
}

class Recorder : public FocusListener {
 public:
  void focusChanged(const FocusedApp& app) override {
    std::string text = app.ours ? "ours:" : "";
    for (const std::string& name : app.names) text += name + ",";
    seen.push_back(text);
  }
  std::vector<std::string> seen;
};

std::string WindowEvent(const std::string& change, const std::string& container) {
  return EncodeSwayMessage(SWAY_WINDOW_EVENT,
                           R"({"change":")" + change + R"(","container":)" + container + "}");
}

TEST(SwayFocusTest, FocusEventsNameTheWaylandOrXwaylandApplication) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/sway-ipc.sock";
  UnixListener sway = UnixListener::Listen(path);
  ASSERT_TRUE(sway.listening());
  SwayFocus focus(QString::fromStdString(path));
  Recorder recorder;
  ASSERT_TRUE(focus.start(recorder));
  UnixSocket client = sway.accept();  // connected once start returns
  ASSERT_TRUE(client);
  const auto within = [] { return std::chrono::steady_clock::now() + std::chrono::seconds(5); };
  const std::string subscribe = EncodeSwayMessage(SWAY_SUBSCRIBE, R"(["window"])");
  std::string received(subscribe.size(), '\0');
  ASSERT_TRUE(client.waitReadable(within()));
  ASSERT_EQ(client.read(received.data(), received.size()).bytes, subscribe.size());
  EXPECT_EQ(received, subscribe);

  const std::string events =
      EncodeSwayMessage(SWAY_SUBSCRIBE, R"({"success":true})") +
      WindowEvent("focus", R"({"app_id":"firefox","pid":1})") +
      WindowEvent("title", R"({"app_id":"firefox","pid":1})") +
      WindowEvent("focus",
                  R"({"app_id":null,"pid":1,"window_properties":{"class":"Steam","instance":"steam"}})") +
      WindowEvent("focus", R"({"app_id":"tamblo","pid":)" + std::to_string(getpid()) + "}");
  // In two pieces, the cut inside a frame.
  ASSERT_TRUE(client.writeAll(std::string_view(events).substr(0, 40), within()));
  QTest::qWait(50);
  ASSERT_TRUE(client.writeAll(std::string_view(events).substr(40), within()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.seen.size() >= 3; }, 5000));
  EXPECT_THAT(recorder.seen, ElementsAre("firefox,", "Steam,steam,", "ours:tamblo,"));
}

TEST(SwayFocusTest, NoSwayToConnectToIsSaid) {
  Recorder recorder;
  SwayFocus focus("/nonexistent/sway-ipc.sock");
  EXPECT_FALSE(focus.start(recorder));
}

}  // namespace
}  // namespace tamblo

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
