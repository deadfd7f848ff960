#include "platform/hid/HidrawHandle.h"

#include <linux/hidraw.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace tamblo {

namespace {
// The ioctl encodes the length in 14 bits.
constexpr std::size_t MAX_IOCTL_LENGTH = (1u << 14) - 1;
}  // namespace

HidrawHandle::HidrawHandle(int fd, HidInputFilter filter)
    : fd_(fd), cancelFd_(eventfd(0, EFD_CLOEXEC)), filter_(std::move(filter)) {}

HidrawHandle::~HidrawHandle() {
  if (fd_ >= 0) close(fd_);
  if (cancelFd_ >= 0) close(cancelFd_);
}

std::optional<std::size_t> HidrawHandle::read(std::span<uint8_t> report) {
  // Unnumbered reports arrive without an ID byte; callers always find the ID (0) first.
  const bool prependId = !filter_.numberedReports;
  if (report.size() < (prependId ? 2u : 1u) || cancelFd_ < 0) return std::nullopt;
  const std::span<uint8_t> target = prependId ? report.subspan(1) : report;
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {cancelFd_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (fds[1].revents != 0) return std::nullopt;
    const ssize_t n = ::read(fd_, target.data(), target.size());
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return std::nullopt;
    if (prependId) {
      report[0] = 0;
      return static_cast<std::size_t>(n) + 1;
    }
    if (filter_.accepts(report[0])) return static_cast<std::size_t>(n);
  }
}

bool HidrawHandle::sendFeature(std::span<const uint8_t> report) {
  if (report.empty() || report.size() > MAX_IOCTL_LENGTH) return false;
  // The ioctl's argument is not const, but the kernel only reads a "set" report.
  auto* data = const_cast<uint8_t*>(report.data());
  int result;
  do {
    result = ioctl(fd_, HIDIOCSFEATURE(report.size()), data);
  } while (result < 0 && errno == EINTR);
  return result >= 0;
}

void HidrawHandle::cancel() {
  if (cancelFd_ >= 0) eventfd_write(cancelFd_, 1);
}

}  // namespace tamblo
