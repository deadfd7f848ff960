#pragma once
// The HID service of a Linux system: hidraw nodes found through libudev, their report descriptors
// read from sysfs (which needs no permission on the node, so the mouse is recognised even when its
// node cannot be opened), and handles on the nodes.

#include "platform/hid/HidAccess.h"
#include "platform/hid/HidrawInterfaces.h"

namespace tamblo {

class HidrawAccess : public HidAccess {
 public:
  std::vector<HidInterfaceInfo> enumerate() override;
  HidOpenResult open(const HidInterfaceInfo& interface, HidOpenMode mode) override;
};

// The hidraw nodes present now, with their HID_ID and report descriptor.
std::vector<HidrawNode> ListHidrawNodes();

}  // namespace tamblo
