#include "platform/ipc/UnixListener.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace tamblo {
namespace {

// Connections waiting to be accepted before further ones are refused (or, non-blocking, told to
// try again).
constexpr int PENDING_CONNECTIONS = 50;
// Only this user may connect: writing to a socket file is what connecting takes.
constexpr mode_t USER_ONLY = S_IRWXU;

std::string Reason(int error) {
  return std::generic_category().message(error);
}

}  // namespace

UnixListener::UnixListener(UnixListener&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      device_(other.device_),
      inode_(other.inode_) {}

UnixListener& UnixListener::operator=(UnixListener&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    device_ = other.device_;
    inode_ = other.inode_;
  }
  return *this;
}

UnixListener UnixListener::Listen(const std::string& path, std::string* error) {
  const auto fail = [&](const std::string& reason) {
    if (error) *error = reason;
    return UnixListener();
  };
  sockaddr_un address{};
  std::string reason;
  if (!SocketAddress(path, address, reason)) return fail(reason);
  UnixSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket.valid()) return fail("cannot create a socket: " + Reason(errno));
  if (::bind(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return fail(path + ": " + Reason(errno));
  // Nobody can connect before listen(), so the file's mode is set in time.
  struct stat file {};
  if (::chmod(path.c_str(), USER_ONLY) != 0 || ::stat(path.c_str(), &file) != 0 ||
      ::listen(socket.fd(), PENDING_CONNECTIONS) != 0) {
    const int failure = errno;
    ::unlink(path.c_str());
    return fail(path + ": " + Reason(failure));
  }
  UnixListener listener;
  listener.fd_ = socket.release();
  listener.path_ = path;
  listener.device_ = file.st_dev;
  listener.inode_ = file.st_ino;
  return listener;
}

UnixSocket UnixListener::accept(int* error) {
  int failure = EBADF;
  while (fd_ >= 0) {
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) return UnixSocket(fd);
    failure = errno;
    if (failure != EINTR && failure != ECONNABORTED) break;
  }
  if (error) *error = failure;
  return UnixSocket();
}

void UnixListener::close() {
  if (fd_ < 0) return;
  struct stat file {};
  if (::stat(path_.c_str(), &file) == 0 && file.st_dev == device_ && file.st_ino == inode_)
    ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace tamblo
