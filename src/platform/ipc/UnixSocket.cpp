#include "platform/ipc/UnixSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <thread>

namespace tamblo {
namespace {

// A full queue of new connections frees up as the listener accepts; look again this often.
constexpr std::chrono::milliseconds CONNECT_RETRY{10};

std::string Reason(int error) {
  return std::generic_category().message(error);
}

// Milliseconds left until the deadline, rounded up so that poll never wakes early; 0 when past.
int MillisecondsUntil(IoDeadline deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

// poll for events until the deadline; the events seen, 0 on timeout, -1 on failure.
int PollUntil(int fd, short events, IoDeadline deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, MillisecondsUntil(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return ready;
    return entry.revents;
  }
}

}  // namespace

bool SocketAddress(const std::string& path, sockaddr_un& address, std::string& error) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.empty()) {
    error = "no socket path";
    return false;
  }
  if (path.find('\0') != std::string::npos) {
    error = "the socket path holds a NUL byte";
    return false;
  }
  if (path.size() >= sizeof address.sun_path) {
    error = "the socket path " + path + " is " + std::to_string(path.size()) + " bytes long; at most " +
            std::to_string(sizeof address.sun_path - 1) + " fit";
    return false;
  }
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

UnixSocket& UnixSocket::operator=(UnixSocket&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.release();
  }
  return *this;
}

UnixSocket UnixSocket::Connect(const std::string& path, std::chrono::milliseconds timeout,
                               std::string* error) {
  const auto fail = [&](const std::string& reason) {
    if (error) *error = reason;
    return UnixSocket();
  };
  sockaddr_un address{};
  std::string reason;
  if (!SocketAddress(path, address, reason)) return fail(reason);
  UnixSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket.valid()) return fail("cannot create a socket: " + Reason(errno));
  const IoDeadline deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
      return socket;
    const int failure = errno;
    if (failure == EISCONN) return socket;  // an interrupted attempt went through after all
    if (failure == EINTR) continue;
    // A local socket refuses at once or connects at once, except while the listener's queue is full.
    if (failure == EAGAIN && std::chrono::steady_clock::now() + CONNECT_RETRY < deadline) {
      std::this_thread::sleep_for(CONNECT_RETRY);
      continue;
    }
    return fail(path + ": " + Reason(failure));
  }
}

IoResult UnixSocket::read(char* data, std::size_t size) {
  if (!valid() || size == 0) return {IoStatus::Failed, 0};
  for (;;) {
    const ssize_t got = ::recv(fd_, data, size, 0);
    if (got > 0) return {IoStatus::Done, static_cast<std::size_t>(got)};
    if (got == 0) return {IoStatus::Closed, 0};
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return {IoStatus::WouldBlock, 0};
    return {errno == ECONNRESET ? IoStatus::Closed : IoStatus::Failed, 0};
  }
}

IoResult UnixSocket::write(std::string_view data) {
  if (!valid()) return {IoStatus::Failed, 0};
  for (;;) {
    const ssize_t sent = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent >= 0) return {IoStatus::Done, static_cast<std::size_t>(sent)};
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return {IoStatus::WouldBlock, 0};
    return {errno == EPIPE || errno == ECONNRESET ? IoStatus::Closed : IoStatus::Failed, 0};
  }
}

bool UnixSocket::writeAll(std::string_view data, IoDeadline deadline) {
  while (!data.empty()) {
    const IoResult result = write(data);
    if (result.status == IoStatus::Done) {
      data.remove_prefix(result.bytes);
    } else if (result.status != IoStatus::WouldBlock || PollUntil(fd_, POLLOUT, deadline) <= 0) {
      return false;
    }
  }
  return true;
}

bool UnixSocket::waitReadable(IoDeadline deadline) {
  return valid() && PollUntil(fd_, POLLIN, deadline) > 0;
}

void UnixSocket::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int UnixSocket::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

}  // namespace tamblo
