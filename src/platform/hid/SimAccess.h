#pragma once
// The HID service of the simulated mouse: the same interfaces, handles and notifications as real
// hidraw nodes, reached over the simulator's socket (SimProtocol.h). Active when TAMBLO_SIM_DIR names
// the simulator's folder.

#include <string>

#include "platform/hid/HidAccess.h"
#include "platform/hid/HidMonitor.h"

namespace tamblo {

class SimAccess : public HidAccess {
 public:
  explicit SimAccess(std::string dir);
  std::vector<HidInterfaceInfo> enumerate() override;
  HidOpenResult open(const HidInterfaceInfo& interface, HidOpenMode mode) override;

 private:
  std::string socketPath_;
  std::string node_;  // the simulated mouse's device node: what its interface paths name
};

class SimMonitor : public HidMonitor {
 public:
  explicit SimMonitor(std::string dir);
  ~SimMonitor() override;
  SimMonitor(const SimMonitor&) = delete;
  SimMonitor& operator=(const SimMonitor&) = delete;

  int fd() const override { return fd_; }
  std::vector<HidDeviceChange> takeChanges() override;

 private:
  std::string node_;
  int fd_ = -1;
  bool ended_ = false;
  bool detached_ = false;  // the last word from the simulator was DETACHED
};

}  // namespace tamblo
