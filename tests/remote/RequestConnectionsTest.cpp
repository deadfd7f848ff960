// The running program's side of the single-instance socket, with clients of our own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "remote/RemoteProtocol.h"
#include "remote/qt/RequestConnections.h"

namespace tamblo {
namespace {

using namespace std::chrono_literals;

constexpr int WAIT_MS = 5000;

class Answerer : public LineHandler {
 public:
  std::optional<std::string> onLine(const std::string& line) override {
    if (line == "quiet") return std::nullopt;
    return "got " + line + "\n";
  }
};

// What the server sends until `size` bytes have come; less if it closes first.
std::string Receive(UnixSocket& client, std::size_t size) {
  std::string got;
  (void)QTest::qWaitFor(
      [&] {
        char chunk[256];
        const IoResult read = client.read(chunk, sizeof chunk);
        got.append(chunk, read.bytes);
        return got.size() >= size || read.status == IoStatus::Closed;
      },
      WAIT_MS);
  return got;
}

bool ClosedByServer(UnixSocket& client) {
  return QTest::qWaitFor(
      [&] {
        char chunk[256];
        return client.read(chunk, sizeof chunk).status == IoStatus::Closed;
      },
      WAIT_MS);
}

IoDeadline Soon() {
  return std::chrono::steady_clock::now() + 5s;
}

TEST(RequestConnectionsTest, LinesAreAnsweredInOrderWithinTheBounds) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/CTambloApp";
  Answerer answerer;
  RequestConnections connections(UnixListener::Listen(path), answerer);
  const auto connect = [&] { return UnixSocket::Connect(path, 1s); };

  // Lines cut anywhere, several in one piece, one without an answer.
  UnixSocket client = connect();
  ASSERT_TRUE(client.writeAll("status\r\nquiet\ncon", Soon()));
  ASSERT_EQ(Receive(client, 11), "got status\n");
  ASSERT_TRUE(client.writeAll("fig 2\n", Soon()));
  EXPECT_EQ(Receive(client, 13), "got config 2\n");

  UnixSocket flood = connect();
  ASSERT_TRUE(flood.writeAll(std::string(MAX_LINE_BYTES + 1, 'x'), Soon()));
  EXPECT_TRUE(ClosedByServer(flood)) << "an overlong line ends its connection";

  // Connections that say nothing are held up to the bound; the next is closed at once.
  std::vector<UnixSocket> idle;
  for (int i = 1; i < MAX_HELD_CONNECTIONS; ++i) idle.push_back(connect());
  UnixSocket oneTooMany = connect();
  EXPECT_TRUE(ClosedByServer(oneTooMany));
  char byte;
  EXPECT_EQ(idle.back().read(&byte, 1).status, IoStatus::WouldBlock) << "the last one held is still open";
  ASSERT_TRUE(client.writeAll("status\n", Soon()));
  EXPECT_EQ(Receive(client, 11), "got status\n") << "the held ones are still served";

  // Clients that leave free their places.
  idle.clear();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        UnixSocket later = connect();
        return later.writeAll("status\n", Soon()) && Receive(later, 11) == "got status\n";
      },
      WAIT_MS));
}

}  // namespace
}  // namespace tamblo

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
