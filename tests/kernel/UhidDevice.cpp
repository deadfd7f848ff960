#include "UhidDevice.h"

#include <fcntl.h>
#include <linux/uhid.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tamblo::vmtest {

namespace {

bool writeEvent(int fd, const uhid_event& event) {
  return write(fd, &event, sizeof event) == static_cast<ssize_t>(sizeof event);
}

void copyText(uint8_t* to, size_t capacity, const std::string& text) {
  std::memcpy(to, text.data(), std::min(capacity - 1, text.size()));
}

}  // namespace

UhidDevice::~UhidDevice() {
  destroy();
}

std::string UhidDevice::create(const UhidIdentity& identity) {
  fd_ = open("/dev/uhid", O_RDWR | O_CLOEXEC);
  if (fd_ < 0) return std::string("cannot open /dev/uhid: ") + std::strerror(errno);
  uhid_event event{};
  event.type = UHID_CREATE2;
  auto& create = event.u.create2;
  copyText(create.name, sizeof create.name, identity.name);
  copyText(create.uniq, sizeof create.uniq, identity.uniq);
  if (identity.descriptor.size() > sizeof create.rd_data) return "report descriptor too long";
  create.rd_size = static_cast<uint16_t>(identity.descriptor.size());
  std::copy(identity.descriptor.begin(), identity.descriptor.end(), create.rd_data);
  create.bus = 0x03;  // BUS_USB
  create.vendor = identity.vendor;
  create.product = identity.product;
  if (!writeEvent(fd_, event)) return std::string("UHID_CREATE2 failed: ") + std::strerror(errno);
  stopFd_ = eventfd(0, EFD_CLOEXEC);
  if (stopFd_ < 0) return std::string("eventfd failed: ") + std::strerror(errno);
  answerer_ = std::thread([this] { answerKernel(); });
  return {};
}

bool UhidDevice::sendInput(std::span<const uint8_t> report) {
  uhid_event event{};
  event.type = UHID_INPUT2;
  if (report.size() > sizeof event.u.input2.data) return false;
  event.u.input2.size = static_cast<uint16_t>(report.size());
  std::copy(report.begin(), report.end(), event.u.input2.data);
  return writeEvent(fd_, event);
}

void UhidDevice::destroy() {
  if (fd_ < 0) return;
  uhid_event event{};
  event.type = UHID_DESTROY;
  writeEvent(fd_, event);
  if (answerer_.joinable()) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(stopFd_, &one, sizeof one);
    answerer_.join();
  }
  if (stopFd_ >= 0) close(stopFd_);
  close(fd_);
  fd_ = stopFd_ = -1;
}

std::vector<std::vector<uint8_t>> UhidDevice::featureReports(size_t count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  arrived_.wait_for(lock, limit, [&] { return features_.size() >= count; });
  return features_;
}

void UhidDevice::answerKernel() {
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    uhid_event event{};
    if (read(fd_, &event, sizeof event) <= 0) return;
    if (event.type == UHID_SET_REPORT) {
      const auto& request = event.u.set_report;
      if (request.rtype == UHID_FEATURE_REPORT) {
        std::lock_guard lock(mutex_);
        features_.emplace_back(request.data,
                               request.data + std::min<size_t>(request.size, sizeof request.data));
        arrived_.notify_all();
      }
      uhid_event reply{};
      reply.type = UHID_SET_REPORT_REPLY;
      reply.u.set_report_reply.id = request.id;
      reply.u.set_report_reply.err = 0;
      writeEvent(fd_, reply);
    } else if (event.type == UHID_GET_REPORT) {
      uhid_event reply{};
      reply.type = UHID_GET_REPORT_REPLY;
      reply.u.get_report_reply.id = event.u.get_report.id;
      reply.u.get_report_reply.err = EIO;  // the mouse has no readable reports
      writeEvent(fd_, reply);
    }
  }
}

}  // namespace tamblo::vmtest
