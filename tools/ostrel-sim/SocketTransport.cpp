#include "SocketTransport.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/hid/SimProtocol.h"

namespace tamblo::sim {

namespace {

constexpr int LISTEN_BACKLOG = 16;

bool MakeAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Never blocks: a client that does not read loses the packet, as a host that does not read loses
// reports from a real device.
bool Send(int fd, uint8_t message, std::span<const uint8_t> payload = {}) {
  std::vector<uint8_t> packet;
  packet.reserve(1 + payload.size());
  packet.push_back(message);
  packet.insert(packet.end(), payload.begin(), payload.end());
  ssize_t n;
  do {
    n = send(fd, packet.data(), packet.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(packet.size());
}

bool MakeFolder(const std::string& dir) {
  // Each missing level of the path, like mkdir -p.
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0700) < 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

std::unique_ptr<SocketTransport> SocketTransport::Create(const std::string& dir, SimDevice device,
                                                         FeatureSink onFeature, std::string& error) {
  const std::string path = SocketPath(dir);
  sockaddr_un address;
  if (dir.empty() || !MakeAddress(path, address)) {
    error = "cannot use the folder '" + dir + "' (empty, or its path is too long for a socket)";
    return nullptr;
  }
  if (!MakeFolder(dir)) {
    error = "cannot create the folder " + dir + ": " + std::strerror(errno);
    return nullptr;
  }
  const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::string("cannot create a socket: ") + std::strerror(errno);
    return nullptr;
  }
  // A socket file left by a simulator that was killed is stale; a live one answers.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    close(fd);
    error = "another simulated mouse is already listening on " + path;
    return nullptr;
  }
  unlink(path.c_str());
  const int listenFd = fd;
  if (bind(listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0 ||
      listen(listenFd, LISTEN_BACKLOG) < 0) {
    error = "cannot listen on " + path + ": " + std::strerror(errno);
    close(listenFd);
    return nullptr;
  }
  return std::unique_ptr<SocketTransport>(
      new SocketTransport(path, listenFd, std::move(device), std::move(onFeature)));
}

SocketTransport::SocketTransport(std::string socketPath, int listenFd, SimDevice device,
                                 FeatureSink onFeature)
    : socketPath_(std::move(socketPath)),
      listenFd_(listenFd),
      device_(std::move(device)),
      onFeature_(std::move(onFeature)) {}

SocketTransport::~SocketTransport() {
  for (const auto& client : clients_) close(client.fd);
  close(listenFd_);
  unlink(socketPath_.c_str());
}

bool SocketTransport::plug() {
  plugged_ = true;
  for (const auto& client : clients_) {
    if (client.role == Role::Watcher) Send(client.fd, ATTACHED);
  }
  return true;
}

void SocketTransport::unplug() {
  plugged_ = false;
  std::vector<int> gone;
  for (const auto& client : clients_) {
    if (client.role == Role::Reader || client.role == Role::Writer) gone.push_back(client.fd);
    if (client.role == Role::Watcher) Send(client.fd, DETACHED);
  }
  for (int fd : gone) drop(fd);
}

bool SocketTransport::sendInput(std::span<const uint8_t> report) {
  if (!plugged_) return false;
  for (const auto& client : clients_) {
    if (client.role == Role::Reader) Send(client.fd, INPUT, report);
  }
  return true;
}

std::vector<int> SocketTransport::pollFds() const {
  std::vector<int> fds{listenFd_};
  for (const auto& client : clients_) fds.push_back(client.fd);
  return fds;
}

void SocketTransport::service(int fd) {
  if (fd == listenFd_) {
    accept();
    return;
  }
  const auto client =
      std::find_if(clients_.begin(), clients_.end(), [fd](const Client& c) { return c.fd == fd; });
  if (client == clients_.end()) return;
  std::vector<uint8_t> packet(MAX_PACKET);
  const ssize_t n = recv(fd, packet.data(), packet.size(), MSG_DONTWAIT);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n <= 0) {
    drop(fd);
    return;
  }
  packet.resize(static_cast<std::size_t>(n));
  if (!handle(*client, packet)) drop(fd);
}

void SocketTransport::accept() {
  const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd >= 0) clients_.push_back({fd, Role::New});
}

bool SocketTransport::handle(Client& client, std::span<const uint8_t> packet) {
  const uint8_t message = packet[0];
  switch (client.role) {
    case Role::New:
      if (message == DESCRIBE) {
        if (!plugged_) {
          Send(client.fd, ABSENT);
          return false;
        }
        std::vector<uint8_t> payload = {
            static_cast<uint8_t>(device_.vendorId), static_cast<uint8_t>(device_.vendorId >> 8),
            static_cast<uint8_t>(device_.productId), static_cast<uint8_t>(device_.productId >> 8)};
        payload.insert(payload.end(), device_.reportDescriptor.begin(), device_.reportDescriptor.end());
        Send(client.fd, DEVICE, payload);
        return false;
      }
      if (message == OPEN_READ || message == OPEN_WRITE) {
        if (!plugged_) {
          Send(client.fd, ABSENT);
          return false;
        }
        client.role = message == OPEN_READ ? Role::Reader : Role::Writer;
        return Send(client.fd, OPENED);
      }
      if (message == WATCH) {
        client.role = Role::Watcher;
        return Send(client.fd, WATCHING);
      }
      return false;
    case Role::Writer:
      if (message == FEATURE && packet.size() > 1) {
        onFeature_(packet.subspan(1));
        Send(client.fd, FEATURE_DONE);
      }
      return true;
    case Role::Reader:
    case Role::Watcher:
      return true;  // they only listen
  }
  return false;
}

void SocketTransport::drop(int fd) {
  close(fd);
  std::erase_if(clients_, [fd](const Client& c) { return c.fd == fd; });
}

}  // namespace tamblo::sim
