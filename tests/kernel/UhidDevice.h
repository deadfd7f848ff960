#pragma once
// A HID device made through /dev/uhid for the probe. A thread of its own answers the kernel's
// SET_REPORT requests, because HIDIOCSFEATURE on the hidraw node blocks until they are answered.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace tamblo::vmtest {

struct UhidIdentity {
  std::string name;
  std::string uniq;  // how the test finds its own device among others
  uint16_t vendor = 0;
  uint16_t product = 0;
  std::vector<uint8_t> descriptor;
};

class UhidDevice {
 public:
  UhidDevice() = default;
  ~UhidDevice();
  UhidDevice(const UhidDevice&) = delete;
  UhidDevice& operator=(const UhidDevice&) = delete;

  // Opens /dev/uhid and creates the device (bus USB); "" on success, else what failed.
  std::string create(const UhidIdentity& identity);
  bool sendInput(std::span<const uint8_t> report);
  // Destroys the device and stops the answering thread.
  void destroy();

  // Waits until `count` feature reports have arrived (or `limit` passed) and returns all so far.
  std::vector<std::vector<uint8_t>> featureReports(size_t count, std::chrono::milliseconds limit);

 private:
  void answerKernel();

  int fd_ = -1;
  int stopFd_ = -1;
  std::thread answerer_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::vector<uint8_t>> features_;
};

}  // namespace tamblo::vmtest
