#include "platform/session/SwayIpc.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tamblo {
namespace {

constexpr char MAGIC[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr size_t HEADER_SIZE = sizeof MAGIC + 2 * sizeof(uint32_t);
// sway answers at once; a stuck socket must not hold up the window for long.
constexpr time_t IPC_TIMEOUT_SECONDS = 2;
// Far more than an input list of any machine; a bigger length is a broken reply.
constexpr uint32_t MAX_REPLY = 16 * 1024 * 1024;

class Socket {
 public:
  Socket() : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = recv(fd, data, size, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> SwayRequest(const std::string& socketPath, uint32_t type,
                                       const std::string& payload) {
  sockaddr_un address{};
  if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return std::nullopt;
  Socket socket;
  if (socket.fd() < 0) return std::nullopt;
  const timeval timeout{IPC_TIMEOUT_SECONDS, 0};
  setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  setsockopt(socket.fd(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
  if (connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return std::nullopt;

  std::vector<char> message(HEADER_SIZE + payload.size());
  const auto length = static_cast<uint32_t>(payload.size());
  std::memcpy(message.data(), MAGIC, sizeof MAGIC);
  std::memcpy(message.data() + sizeof MAGIC, &length, sizeof length);
  std::memcpy(message.data() + sizeof MAGIC + sizeof length, &type, sizeof type);
  std::memcpy(message.data() + HEADER_SIZE, payload.data(), payload.size());
  if (!WriteAll(socket.fd(), message.data(), message.size())) return std::nullopt;

  char header[HEADER_SIZE];
  if (!ReadAll(socket.fd(), header, sizeof header)) return std::nullopt;
  uint32_t replyLength = 0, replyType = 0;
  std::memcpy(&replyLength, header + sizeof MAGIC, sizeof replyLength);
  std::memcpy(&replyType, header + sizeof MAGIC + sizeof replyLength, sizeof replyType);
  if (std::memcmp(header, MAGIC, sizeof MAGIC) != 0 || replyType != type || replyLength > MAX_REPLY) {
    return std::nullopt;
  }
  std::string reply(replyLength, '\0');
  if (!ReadAll(socket.fd(), reply.data(), reply.size())) return std::nullopt;
  return reply;
}

}  // namespace tamblo
