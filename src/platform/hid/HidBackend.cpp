#include "platform/hid/HidBackend.h"

#include <cstdlib>

#include "platform/hid/HidrawAccess.h"
#include "platform/hid/SimAccess.h"
#include "platform/hid/SimProtocol.h"
#include "platform/hid/UdevMonitor.h"

namespace tamblo {

HidBackend CreateHidBackend() {
  HidBackend backend;
  const char* dir = std::getenv(sim::SIM_DIR_VARIABLE);
  if (dir && *dir) {
    backend.simulatorDir = dir;
    backend.access = std::make_unique<SimAccess>(dir);
    backend.monitor = std::make_unique<SimMonitor>(dir);
  } else {
    backend.access = std::make_unique<HidrawAccess>();
    backend.monitor = std::make_unique<UdevMonitor>();
  }
  return backend;
}

}  // namespace tamblo
