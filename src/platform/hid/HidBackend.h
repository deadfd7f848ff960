#pragma once
// Picks the HID service: the simulated mouse when TAMBLO_SIM_DIR names a folder, else the system's
// hidraw nodes.

#include <memory>
#include <string>

#include "platform/hid/HidAccess.h"
#include "platform/hid/HidMonitor.h"

namespace tamblo {

struct HidBackend {
  std::unique_ptr<HidAccess> access;
  std::unique_ptr<HidMonitor> monitor;
  std::string simulatorDir;  // empty for the real devices
};

HidBackend CreateHidBackend();

}  // namespace tamblo
