// The plain socket layer against itself, one thread playing both ends.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fstream>

#include "platform/ipc/UnixListener.h"

namespace tamblo {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

constexpr std::size_t LONGEST_PATH = sizeof(sockaddr_un::sun_path) - 1;

IoDeadline Soon() {
  return std::chrono::steady_clock::now() + 5s;
}

// A path of exactly `length` bytes inside folder.
std::string PathOfLength(const std::string& folder, std::size_t length) {
  return folder + "/" + std::string(length - folder.size() - 1, 's');
}

// A socket file nobody listens on any more, as a killed process leaves it.
void LeaveStaleSocket(const std::string& path) {
  sockaddr_un address{};
  std::string error;
  ASSERT_TRUE(SocketAddress(path, address, error));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

class UnixSocketTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_LT(dir.path().size(), 40) << "room for the path-length cases"; }
  std::string at(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
  QTemporaryDir dir{"/tmp/ipc-XXXXXX"};
};

TEST_F(UnixSocketTest, PathsThatCannotBeReachedFailWithTheirReason) {
  const std::string folder = dir.path().toStdString();
  LeaveStaleSocket(at("stale"));
  std::ofstream(at("plain-file")) << "x";
  const struct {
    std::string path;
    const char* says;
  } cases[] = {
      {"", "no socket path"},
      {PathOfLength(folder, LONGEST_PATH + 1), "at most 107 fit"},
      {PathOfLength(folder, 300), "300 bytes long"},
      {at("with") + std::string(1, '\0') + "nul", "NUL byte"},
      {at("missing/socket"), "No such file or directory"},
      {at("stale"), "Connection refused"},
      {at("plain-file"), "Connection refused"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(UnixSocket::Connect(c.path, 100ms, &error)) << c.path;
    EXPECT_THAT(error, HasSubstr(c.says)) << c.path;
  }

  std::string error;
  EXPECT_FALSE(UnixListener::Listen(at("stale"), &error).listening()) << "a file in the way is not replaced";
  EXPECT_THAT(error, HasSubstr("Address already in use"));
  EXPECT_FALSE(UnixListener::Listen(PathOfLength(folder, LONGEST_PATH + 1), &error).listening());
  EXPECT_THAT(error, HasSubstr("at most 107 fit"));

  // The longest path that fits works at both ends.
  const std::string longest = PathOfLength(folder, LONGEST_PATH);
  UnixListener listener = UnixListener::Listen(longest, &error);
  ASSERT_TRUE(listener.listening()) << error;
  EXPECT_TRUE(UnixSocket::Connect(longest, 100ms));
}

TEST_F(UnixSocketTest, ALargeWriteGoesThroughInPiecesAndAGonePeerIsSeenWithoutSigpipe) {
  std::signal(SIGPIPE, SIG_DFL);  // a write that raised it would end the test program
  UnixListener listener = UnixListener::Listen(at("s"));
  UnixSocket client = UnixSocket::Connect(at("s"), 1s);
  UnixSocket server = listener.accept();
  ASSERT_TRUE(client);
  ASSERT_TRUE(server);

  std::string sent(4 << 20, '\0');
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i * 7 % 251);
  std::string got;
  std::string_view left = sent;
  int partialWrites = 0;
  char chunk[65536];
  while (got.size() < sent.size()) {
    if (!left.empty()) {
      const IoResult wrote = client.write(left);
      ASSERT_TRUE(wrote.status == IoStatus::Done || wrote.status == IoStatus::WouldBlock);
      if (wrote.bytes < left.size()) ++partialWrites;
      left.remove_prefix(wrote.bytes);
    }
    const IoResult read = server.read(chunk, sizeof chunk);
    ASSERT_TRUE(read.status == IoStatus::Done || read.status == IoStatus::WouldBlock);
    got.append(chunk, read.bytes);
  }
  EXPECT_GT(partialWrites, 0) << "more than the socket holds at once";
  EXPECT_TRUE(got == sent);
  EXPECT_EQ(server.read(chunk, sizeof chunk).status, IoStatus::WouldBlock);

  // The peer ends mid-message: what it sent is still read, then the end of the stream.
  ASSERT_TRUE(client.writeAll("half a li", Soon()));
  client.close();
  ASSERT_TRUE(server.waitReadable(Soon()));
  const IoResult rest = server.read(chunk, sizeof chunk);
  EXPECT_EQ(std::string(chunk, rest.bytes), "half a li");
  EXPECT_EQ(server.read(chunk, sizeof chunk).status, IoStatus::Closed);
  EXPECT_EQ(server.write("answer").status, IoStatus::Closed);
  EXPECT_FALSE(server.writeAll("answer", Soon()));
}

TEST_F(UnixSocketTest, DescriptorsAreCloseOnExecAndTheSocketFileIsThisUsersAlone) {
  UnixListener listener = UnixListener::Listen(at("s"));
  UnixSocket client = UnixSocket::Connect(at("s"), 1s);
  UnixSocket server = listener.accept();
  for (const int fd : {listener.fd(), client.fd(), server.fd()}) {
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    EXPECT_TRUE(::fcntl(fd, F_GETFL) & O_NONBLOCK);
  }
  struct stat file {};
  ASSERT_EQ(::stat(at("s").c_str(), &file), 0);
  EXPECT_TRUE(S_ISSOCK(file.st_mode));
  EXPECT_EQ(file.st_mode & 07777, S_IRWXU);
  int error = 0;
  EXPECT_FALSE(listener.accept(&error));
  EXPECT_EQ(error, EAGAIN) << "nobody else is waiting";

  // Out of descriptors, a waiting connection cannot be taken, and that is told apart.
  UnixSocket waiting = UnixSocket::Connect(at("s"), 1s);
  rlimit limits{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limits), 0);
  const int nextFree = ::dup(0);
  ::close(nextFree);
  rlimit exhausted = limits;
  exhausted.rlim_cur = static_cast<rlim_t>(nextFree);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &exhausted), 0);
  EXPECT_FALSE(listener.accept(&error));
  ::setrlimit(RLIMIT_NOFILE, &limits);
  EXPECT_EQ(error, EMFILE);
  EXPECT_TRUE(listener.accept()) << "taken once descriptors are free again";

  listener.close();
  EXPECT_NE(::access(at("s").c_str(), F_OK), 0) << "a closed listener takes its file along";

  // A listener whose file another has replaced leaves the newcomer's file alone.
  UnixListener first = UnixListener::Listen(at("t"));
  ASSERT_EQ(::unlink(at("t").c_str()), 0);
  UnixListener second = UnixListener::Listen(at("t"));
  ASSERT_TRUE(second.listening());
  first.close();
  EXPECT_TRUE(UnixSocket::Connect(at("t"), 1s));
}

}  // namespace
}  // namespace tamblo
