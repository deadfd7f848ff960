#include "UhidTransport.h"

#include <fcntl.h>
#include <linux/input.h>
#include <linux/uhid.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace tamblo::sim {

namespace {

constexpr const char* DEVICE_NAME = "Ostrel simulated mouse";
constexpr const char* DEVICE_PHYS = "ostrel-sim";
// The kernel adds a uhid device on a worker, and the hidraw node follows; measured under software
// emulation at about 30 ms.
constexpr std::chrono::milliseconds HIDRAW_NODE_LIMIT{2000};

bool Write(int fd, const uhid_event& event) {
  ssize_t n;
  do {
    n = write(fd, &event, sizeof event);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof event);
}

template <std::size_t N>
void CopyText(uint8_t (&field)[N], const char* text) {
  std::strncpy(reinterpret_cast<char*>(field), text, N - 1);
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a hidraw node of the HID device with this unique id exists, in sysfs and in /dev.
bool HidrawNodeExists(const std::string& uniq) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/hidraw", error)) {
    if (ReadText(entry.path() / "device/uevent").find("HID_UNIQ=" + uniq + "\n") == std::string::npos)
      continue;
    if (std::filesystem::exists("/dev/" + entry.path().filename().string(), error)) return true;
  }
  return false;
}

bool WaitForHidrawNode(const std::string& uniq) {
  const auto deadline = std::chrono::steady_clock::now() + HIDRAW_NODE_LIMIT;
  while (!HidrawNodeExists(uniq)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

std::unique_ptr<UhidTransport> UhidTransport::Create(const std::string& uhidPath, SimDevice device,
                                                     FeatureSink onFeature, std::string& error) {
  if (device.reportDescriptor.size() > HID_MAX_DESCRIPTOR_SIZE) {
    error = "the report descriptor is too long for uhid";
    return nullptr;
  }
  const int fd = open(uhidPath.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + uhidPath + ": " + std::strerror(errno) +
            (errno == ENOENT   ? " (load the uhid module)"
             : errno == EACCES ? " (needs access to it, e.g. root)"
                               : "");
    return nullptr;
  }
  return std::unique_ptr<UhidTransport>(new UhidTransport(fd, std::move(device), std::move(onFeature)));
}

UhidTransport::UhidTransport(int fd, SimDevice device, FeatureSink onFeature)
    : fd_(fd), device_(std::move(device)), onFeature_(std::move(onFeature)) {}

UhidTransport::~UhidTransport() {
  close(fd_);  // destroys the device if it is still there
}

bool UhidTransport::plug() {
  uhid_event event{};
  event.type = UHID_CREATE2;
  auto& create = event.u.create2;
  CopyText(create.name, DEVICE_NAME);
  CopyText(create.phys, DEVICE_PHYS);
  // Tells this device's nodes from those of any other simulated mouse.
  const std::string uniq = "ostrel-sim-" + std::to_string(getpid()) + "-" + std::to_string(++plugs_);
  CopyText(create.uniq, uniq.c_str());
  create.rd_size = static_cast<uint16_t>(device_.reportDescriptor.size());
  std::copy(device_.reportDescriptor.begin(), device_.reportDescriptor.end(), create.rd_data);
  create.bus = BUS_USB;
  create.vendor = device_.vendorId;
  create.product = device_.productId;
  plugged_ = Write(fd_, event);
  if (plugged_ && !WaitForHidrawNode(uniq)) {
    // Still plugged: the node may come later, or the kernel has no hidraw.
    std::fprintf(stderr, "ostrel-sim: no hidraw node for the simulated mouse after %lld ms\n",
                 static_cast<long long>(HIDRAW_NODE_LIMIT.count()));
  }
  return plugged_;
}

void UhidTransport::unplug() {
  uhid_event event{};
  event.type = UHID_DESTROY;
  Write(fd_, event);
  plugged_ = false;
}

bool UhidTransport::sendInput(std::span<const uint8_t> report) {
  if (!plugged_ || report.size() > UHID_DATA_MAX) return false;
  uhid_event event{};
  event.type = UHID_INPUT2;
  event.u.input2.size = static_cast<uint16_t>(report.size());
  std::copy(report.begin(), report.end(), event.u.input2.data);
  return Write(fd_, event);
}

std::vector<int> UhidTransport::pollFds() const {
  return {fd_};
}

void UhidTransport::service(int fd) {
  if (fd != fd_) return;
  uhid_event event{};
  ssize_t n;
  do {
    n = read(fd_, &event, sizeof event);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return;

  uhid_event reply{};
  if (event.type == UHID_SET_REPORT) {
    const auto& request = event.u.set_report;
    // The mouse takes feature reports only; the host waits for this answer.
    const bool feature = request.rtype == UHID_FEATURE_REPORT;
    if (feature) {
      onFeature_(std::span<const uint8_t>(request.data, std::min<std::size_t>(request.size, UHID_DATA_MAX)));
    }
    reply.type = UHID_SET_REPORT_REPLY;
    reply.u.set_report_reply.id = request.id;
    reply.u.set_report_reply.err = feature ? 0 : EIO;
    Write(fd_, reply);
  } else if (event.type == UHID_GET_REPORT) {
    // Nothing of the mouse can be read back.
    reply.type = UHID_GET_REPORT_REPLY;
    reply.u.get_report_reply.id = event.u.get_report.id;
    reply.u.get_report_reply.err = EIO;
    Write(fd_, reply);
  }
  // START, STOP, OPEN, CLOSE and OUTPUT need no answer.
}

}  // namespace tamblo::sim
