#include "platform/hid/SimAccess.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/hid/InterfacePath.h"
#include "platform/hid/ReportDescriptor.h"
#include "platform/hid/SimProtocol.h"

namespace tamblo {

namespace {

// A simulator that accepted a connection answers at once; one that does not is hung.
constexpr int HANDSHAKE_TIMEOUT_MS = 2000;

std::string NodeOf(const std::string& socketPath) {
  return "ostrel-sim:" + socketPath;
}

void SetReceiveTimeout(int fd, int milliseconds) {
  timeval timeout{milliseconds / 1000, (milliseconds % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
}

int Connect(const std::string& socketPath) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socketPath.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool SendPacket(int fd, sim::Message message, std::span<const uint8_t> payload = {}) {
  std::vector<uint8_t> packet;
  packet.reserve(1 + payload.size());
  packet.push_back(message);
  packet.insert(packet.end(), payload.begin(), payload.end());
  ssize_t n;
  do {
    n = send(fd, packet.data(), packet.size(), MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(packet.size());
}

// One packet; empty on end of connection, error or timeout.
std::vector<uint8_t> ReceivePacket(int fd, int flags = 0) {
  std::vector<uint8_t> packet(sim::MAX_PACKET);
  ssize_t n;
  do {
    n = recv(fd, packet.data(), packet.size(), flags);
  } while (n < 0 && errno == EINTR);
  packet.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return packet;
}

// Connects and sends the packet that says what the connection is for; -1 when no simulator listens.
int Request(const std::string& socketPath, sim::Message purpose) {
  const int fd = Connect(socketPath);
  if (fd < 0) return -1;
  SetReceiveTimeout(fd, HANDSHAKE_TIMEOUT_MS);
  if (!SendPacket(fd, purpose)) {
    close(fd);
    return -1;
  }
  return fd;
}

class SimHandle : public HidHandle {
 public:
  SimHandle(int fd, HidInputFilter filter) : fd_(fd), filter_(std::move(filter)) {}
  ~SimHandle() override { close(fd_); }
  SimHandle(const SimHandle&) = delete;
  SimHandle& operator=(const SimHandle&) = delete;

  std::optional<std::size_t> read(std::span<uint8_t> report) override {
    if (report.empty()) return std::nullopt;
    for (;;) {
      const auto packet = ReceivePacket(fd_);
      if (packet.empty()) return std::nullopt;
      if (packet[0] != sim::INPUT || packet.size() < 2 || !filter_.accepts(packet[1])) continue;
      const std::size_t length = std::min(report.size(), packet.size() - 1);
      std::memcpy(report.data(), packet.data() + 1, length);
      return length;
    }
  }

  bool sendFeature(std::span<const uint8_t> report) override {
    if (report.empty() || report.size() > sim::MAX_REPORT_LENGTH) return false;
    if (!SendPacket(fd_, sim::FEATURE, report)) return false;
    const auto answer = ReceivePacket(fd_);
    return !answer.empty() && answer[0] == sim::FEATURE_DONE;
  }

  // Shutting the socket down is permanent and wakes a blocked receive.
  void cancel() override { shutdown(fd_, SHUT_RDWR); }

 private:
  int fd_;
  HidInputFilter filter_;
};

}  // namespace

SimAccess::SimAccess(std::string dir) : socketPath_(sim::SocketPath(dir)), node_(NodeOf(socketPath_)) {}

std::vector<HidInterfaceInfo> SimAccess::enumerate() {
  std::vector<HidInterfaceInfo> interfaces;
  const int fd = Request(socketPath_, sim::DESCRIBE);
  if (fd < 0) return interfaces;
  const auto answer = ReceivePacket(fd);
  close(fd);
  if (answer.size() < 5 || answer[0] != sim::DEVICE) return interfaces;
  const auto vendor = static_cast<uint16_t>(answer[1] | answer[2] << 8);
  const auto product = static_cast<uint16_t>(answer[3] | answer[4] << 8);
  const auto descriptor = ParseReportDescriptor(std::span(answer).subspan(5));
  for (std::size_t i = 0; i < descriptor.collections.size(); ++i) {
    HidInterfaceInfo info;
    info.path = MakeInterfacePath(node_, i);
    info.vendorId = vendor;
    info.productId = product;
    info.caps = descriptor.collections[i].caps;
    info.inputFilter = descriptor.inputFilter(i);
    interfaces.push_back(std::move(info));
  }
  return interfaces;
}

HidOpenResult SimAccess::open(const HidInterfaceInfo& interface, HidOpenMode mode) {
  HidOpenResult result;
  if (InterfaceNode(interface.path) != node_) return result;
  const int fd = Request(socketPath_, mode == HidOpenMode::Read ? sim::OPEN_READ : sim::OPEN_WRITE);
  if (fd < 0) return result;
  const auto answer = ReceivePacket(fd);
  if (answer.empty() || answer[0] != sim::OPENED) {
    close(fd);
    return result;
  }
  SetReceiveTimeout(fd, 0);  // from now on a read waits for the next report, however long
  result.handle = std::make_unique<SimHandle>(fd, interface.inputFilter);
  return result;
}

SimMonitor::SimMonitor(std::string dir) : node_(NodeOf(sim::SocketPath(dir))) {
  const int fd = Request(sim::SocketPath(dir), sim::WATCH);
  if (fd < 0) return;
  // Once answered, no plug or unplug can slip by unreported.
  const auto answer = ReceivePacket(fd);
  if (answer.empty() || answer[0] != sim::WATCHING) {
    close(fd);
    return;
  }
  fd_ = fd;
}

SimMonitor::~SimMonitor() {
  if (fd_ >= 0) close(fd_);
}

std::vector<HidDeviceChange> SimMonitor::takeChanges() {
  std::vector<HidDeviceChange> changes;
  if (fd_ < 0 || ended_) return changes;
  for (;;) {
    errno = 0;
    const auto packet = ReceivePacket(fd_, MSG_DONTWAIT);
    if (!packet.empty()) {
      if (packet[0] == sim::ATTACHED) changes.push_back({HidDeviceChange::Event::Arrival, node_});
      if (packet[0] == sim::DETACHED) changes.push_back({HidDeviceChange::Event::RemoveComplete, node_});
      if (packet[0] == sim::ATTACHED || packet[0] == sim::DETACHED) detached_ = packet[0] == sim::DETACHED;
      continue;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
    // The simulator ended: its mouse is gone (said once). The connection would now read as ready for
    // ever, so the same descriptor number becomes an eventfd that is never ready (watchers keep their fd).
    if (!detached_) changes.push_back({HidDeviceChange::Event::RemoveComplete, node_});
    ended_ = true;
    const int quiet = eventfd(0, EFD_CLOEXEC);
    if (quiet >= 0) {
      dup3(quiet, fd_, O_CLOEXEC);
      close(quiet);
    }
    break;
  }
  return changes;
}

}  // namespace tamblo
