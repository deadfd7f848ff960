#pragma once
// The mouse as a real HID device of the kernel, made through /dev/uhid: the host finds it through
// hidraw like the hardware. The kernel's requests (feature reports the host sends) arrive on the
// uhid descriptor and are answered by the loop, so a host blocked in HIDIOCSFEATURE gets its answer
// from this process.

#include <memory>
#include <string>
#include <vector>

#include "SimMouse.h"
#include "SimTransport.h"

namespace tamblo::sim {

inline constexpr const char* UHID_PATH = "/dev/uhid";

class UhidTransport : public SimTransport {
 public:
  // Opens /dev/uhid; empty, with `error` set, when it cannot be opened (no uhid module, or no access).
  static std::unique_ptr<UhidTransport> Create(const std::string& uhidPath, SimDevice device,
                                               FeatureSink onFeature, std::string& error);
  ~UhidTransport() override;

  UhidTransport(const UhidTransport&) = delete;
  UhidTransport& operator=(const UhidTransport&) = delete;

  // UHID_CREATE2, then waits (bounded) until the kernel shows the device's hidraw node, so that
  // "attached" means a host can find the mouse.
  bool plug() override;
  void unplug() override;  // UHID_DESTROY: the hidraw node goes, open handles fail
  bool sendInput(std::span<const uint8_t> report) override;  // UHID_INPUT2
  std::vector<int> pollFds() const override;
  void service(int fd) override;

 private:
  UhidTransport(int fd, SimDevice device, FeatureSink onFeature);

  int fd_;
  SimDevice device_;
  FeatureSink onFeature_;
  bool plugged_ = false;
  int plugs_ = 0;
};

}  // namespace tamblo::sim
