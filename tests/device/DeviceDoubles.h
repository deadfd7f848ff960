#pragma once
// Test doubles for the device link: a scripted HID service whose handles the test feeds, and
// recording stand-ins for the window and the pointer speed.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/RecordingUi.h"
#include "device/MouseProtocol.h"
#include "platform/PointerSpeed.h"
#include "platform/hid/HidAccess.h"

namespace tamblo::test {

// What one opened collection sees; shared between the handle (owned by the link) and the test.
class FakeDevice {
 public:
  void arrive(std::vector<uint8_t> report);  // an input report
  void unplug();                             // reads fail from now on
  bool cancelled() const;
  int reads() const { return reads_; }
  std::vector<std::vector<uint8_t>> features() const;

  std::optional<std::size_t> read(std::span<uint8_t> report);
  bool sendFeature(std::span<const uint8_t> report);
  void cancel();

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<uint8_t>> queue_;
  bool gone_ = false;
  bool cancelled_ = false;
  std::vector<std::vector<uint8_t>> features_;
  std::atomic<int> reads_{0};
};

enum class OpenOutcome { Opens, Fails, PermissionDenied };

class FakeHidAccess : public HidAccess {
 public:
  std::vector<HidInterfaceInfo> interfaces;
  std::map<std::string, OpenOutcome> outcomes;  // by path; Opens when not listed

  std::vector<HidInterfaceInfo> enumerate() override;
  HidOpenResult open(const HidInterfaceInfo& interface, HidOpenMode mode) override;

  // Every open so far, in order: path and mode, and the device behind the handle it gave.
  struct Opened {
    std::string path;
    HidOpenMode mode;
    std::shared_ptr<FakeDevice> device;
  };
  std::vector<Opened> opened() const;
  // The device behind the last handle opened in that mode.
  std::shared_ptr<FakeDevice> last(HidOpenMode mode) const;

 private:
  mutable std::mutex mutex_;
  std::vector<Opened> opened_;
};

// One of the mouse's collections (READ_USAGE_PAGE or WRITE_USAGE_PAGE) at `path`.
HidInterfaceInfo MouseCollection(const std::string& path, uint16_t usagePage, uint16_t inputLength = 8,
                                 uint16_t featureLength = 8);
HidInterfaceInfo OtherDevice(const std::string& path);

class FakePointerSpeed : public PointerSpeed {
 public:
  std::optional<int> current = 10;  // empty: the speed cannot be read
  std::vector<int> sets;
  std::optional<int> get() override { return current; }
  void set(int speed) override {
    sets.push_back(speed);
    current = speed;
  }
};

}  // namespace tamblo::test
