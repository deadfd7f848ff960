// A connection on the event loop, the other end a plain socket in the test.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/ipc/UnixListener.h"
#include "platform/ipc/qt/LocalConnection.h"

namespace tamblo {
namespace {

using namespace std::chrono_literals;

constexpr int WAIT_MS = 5000;

class LocalConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = dir.path().toStdString() + "/s";
    listener = UnixListener::Listen(path);
    peer = UnixSocket::Connect(path, 1s);
    ours = listener.accept();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(ours);
  }
  QTemporaryDir dir;
  UnixListener listener;
  UnixSocket peer;
  UnixSocket ours;
};

TEST_F(LocalConnectionTest, WhatTheSocketCannotTakeAtOnceFollowsInOrderUpToABound) {
  constexpr int SMALL_BUFFER = 4096;  // the kernel rounds it up a little
  ::setsockopt(ours.fd(), SOL_SOCKET, SO_SNDBUF, &SMALL_BUFFER, sizeof SMALL_BUFFER);
  LocalConnection connection(std::move(ours));
  std::string sent;
  for (int i = 0; sent.size() < MAX_UNSENT_BYTES / 2; ++i) {
    const std::string line = "answer " + std::to_string(i) + "\n";
    ASSERT_TRUE(connection.send(line));
    sent += line;
  }
  std::string got;
  const auto readAvailable = [&] {
    char chunk[1024];
    for (IoResult read; (read = peer.read(chunk, sizeof chunk)).status == IoStatus::Done;)
      got.append(chunk, read.bytes);
    return got.size() >= sent.size();
  };
  ASSERT_FALSE(readAvailable()) << "the socket took everything at once; nothing was left to follow";
  ASSERT_TRUE(QTest::qWaitFor(readAvailable, WAIT_MS));
  EXPECT_EQ(got, sent);

  // A peer that never reads: sends fail once the bound is reached, and memory stays bounded.
  const std::string block(1024, 'x');
  std::size_t accepted = 0;
  while (connection.send(block)) {
    accepted += block.size();
    ASSERT_LT(accepted, 4 * MAX_UNSENT_BYTES);
  }
  EXPECT_GE(accepted, MAX_UNSENT_BYTES);
  EXPECT_TRUE(connection.isOpen());
}

// A handler that opens a nested event loop (as a message box does) is not entered a second time
// for the same connection; what came meanwhile is reported once it returns.
TEST_F(LocalConnectionTest, AHandlerThatRunsAnEventLoopIsNotEnteredAgain) {
  LocalConnection connection(std::move(ours));
  int depth = 0, deepest = 0, calls = 0;
  std::string got;
  QObject::connect(&connection, &LocalConnection::readyRead, [&] {
    ++calls;
    deepest = std::max(deepest, ++depth);
    char one;
    const IoResult read = connection.read(&one, 1);
    if (read.status == IoStatus::Done) got += one;
    if (calls == 1) {
      QEventLoop nested;
      QTimer::singleShot(100, &nested, &QEventLoop::quit);
      nested.exec();
    }
    --depth;
  });
  ASSERT_TRUE(peer.writeAll("abc", std::chrono::steady_clock::now() + 1s));
  ASSERT_TRUE(QTest::qWaitFor([&] { return got == "abc"; }, WAIT_MS));
  EXPECT_EQ(deepest, 1);

  // The end of the stream is reported too; closing there stops the reports.
  peer.close();
  int ended = 0;
  QObject::disconnect(&connection, &LocalConnection::readyRead, nullptr, nullptr);
  QObject::connect(&connection, &LocalConnection::readyRead, [&] {
    char one;
    if (connection.read(&one, 1).status == IoStatus::Closed) {
      ++ended;
      connection.close();
    }
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended > 0; }, WAIT_MS));
  QTest::qWait(50);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(connection.isOpen());
  EXPECT_FALSE(connection.send("late"));
}

}  // namespace
}  // namespace tamblo

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
