#pragma once
// Turns what sysfs tells about hidraw nodes into HID interfaces, one per top-level collection.
// Plain logic: the libudev walk that gathers the nodes is in HidrawAccess.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hid/HidAccess.h"

namespace tamblo {

struct HidrawNode {
  std::string devnode;  // "/dev/hidraw3"
  std::string hidId;    // HID_ID of the HID parent: "0003:000018F8:00000F99" (bus:vendor:product)
  std::optional<std::vector<uint8_t>> reportDescriptor;  // empty when sysfs would not give it
};

struct HidId {
  uint16_t bus = 0;
  uint16_t vendorId = 0;
  uint16_t productId = 0;
};

// Parses a HID_ID value; empty when it is malformed or a number does not fit.
std::optional<HidId> ParseHidId(std::string_view text);

// Nodes without a valid HID_ID are left out. A node whose descriptor is unknown still yields one
// interface with its ids and empty capabilities, so it is seen (and counted) like any other.
std::vector<HidInterfaceInfo> InterfacesOfNodes(const std::vector<HidrawNode>& nodes);

}  // namespace tamblo
