#include "device/DeviceDoubles.h"

#include <algorithm>

namespace tamblo::test {

void FakeDevice::arrive(std::vector<uint8_t> report) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(report));
  }
  changed_.notify_all();
}

void FakeDevice::unplug() {
  {
    std::lock_guard lock(mutex_);
    gone_ = true;
  }
  changed_.notify_all();
}

bool FakeDevice::cancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

std::vector<std::vector<uint8_t>> FakeDevice::features() const {
  std::lock_guard lock(mutex_);
  return features_;
}

std::optional<std::size_t> FakeDevice::read(std::span<uint8_t> report) {
  ++reads_;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return gone_ || cancelled_ || !queue_.empty(); });
  if (gone_ || cancelled_) return std::nullopt;
  const auto next = std::move(queue_.front());
  queue_.pop_front();
  const std::size_t length = std::min(next.size(), report.size());
  std::copy_n(next.begin(), length, report.begin());
  return length;
}

bool FakeDevice::sendFeature(std::span<const uint8_t> report) {
  std::lock_guard lock(mutex_);
  if (gone_ || cancelled_) return false;
  features_.emplace_back(report.begin(), report.end());
  return true;
}

void FakeDevice::cancel() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  changed_.notify_all();
}

namespace {

class FakeHandle : public HidHandle {
 public:
  explicit FakeHandle(std::shared_ptr<FakeDevice> device) : device_(std::move(device)) {}
  std::optional<std::size_t> read(std::span<uint8_t> report) override { return device_->read(report); }
  bool sendFeature(std::span<const uint8_t> report) override { return device_->sendFeature(report); }
  void cancel() override { device_->cancel(); }

 private:
  std::shared_ptr<FakeDevice> device_;
};

}  // namespace

std::vector<HidInterfaceInfo> FakeHidAccess::enumerate() {
  return interfaces;
}

HidOpenResult FakeHidAccess::open(const HidInterfaceInfo& interface, HidOpenMode mode) {
  HidOpenResult result;
  const auto outcome = outcomes.count(interface.path) ? outcomes.at(interface.path) : OpenOutcome::Opens;
  std::shared_ptr<FakeDevice> device;
  if (outcome == OpenOutcome::Opens) {
    device = std::make_shared<FakeDevice>();
    result.handle = std::make_unique<FakeHandle>(device);
  }
  result.permissionDenied = outcome == OpenOutcome::PermissionDenied;
  std::lock_guard lock(mutex_);
  opened_.push_back({interface.path, mode, device});
  return result;
}

std::vector<FakeHidAccess::Opened> FakeHidAccess::opened() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

std::shared_ptr<FakeDevice> FakeHidAccess::last(HidOpenMode mode) const {
  std::lock_guard lock(mutex_);
  for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) {
    if (it->mode == mode) return it->device;
  }
  return nullptr;
}

HidInterfaceInfo MouseCollection(const std::string& path, uint16_t usagePage, uint16_t inputLength,
                                 uint16_t featureLength) {
  HidInterfaceInfo info;
  info.path = path;
  info.vendorId = OSTREL_VENDOR_ID;
  info.productId = OSTREL_PRODUCT_ID;
  info.caps.usagePage = usagePage;
  info.caps.usage = MOUSE_COLLECTION_USAGE;
  if (usagePage == READ_USAGE_PAGE) info.caps.inputReportByteLength = inputLength;
  if (usagePage == WRITE_USAGE_PAGE) info.caps.featureReportByteLength = featureLength;
  info.inputFilter = {true, {INPUT_REPORT_ID}};
  return info;
}

HidInterfaceInfo OtherDevice(const std::string& path) {
  HidInterfaceInfo info;
  info.path = path;
  info.vendorId = 0x046D;
  info.productId = 0xC077;
  info.caps = {0x01, 0x02, 5, 0, 0};
  return info;
}

}  // namespace tamblo::test
