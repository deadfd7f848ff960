#include "platform/hid/HidrawInterfaces.h"

#include <charconv>

#include "platform/hid/InterfacePath.h"
#include "platform/hid/ReportDescriptor.h"

namespace tamblo {

namespace {

// One hexadecimal field of HID_ID, up to `separator` (or the end).
bool TakeHexField(std::string_view& text, char separator, uint32_t& value) {
  const auto end = separator ? text.find(separator) : text.size();
  if (end == std::string_view::npos || end == 0) return false;
  const auto field = text.substr(0, end);
  const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value, 16);
  if (ec != std::errc() || ptr != field.data() + field.size()) return false;
  text.remove_prefix(separator ? end + 1 : end);
  return true;
}

}  // namespace

std::optional<HidId> ParseHidId(std::string_view text) {
  uint32_t bus = 0, vendor = 0, product = 0;
  if (!TakeHexField(text, ':', bus) || !TakeHexField(text, ':', vendor) || !TakeHexField(text, 0, product)) {
    return std::nullopt;
  }
  if (bus > 0xFFFF || vendor > 0xFFFF || product > 0xFFFF) return std::nullopt;
  return HidId{static_cast<uint16_t>(bus), static_cast<uint16_t>(vendor), static_cast<uint16_t>(product)};
}

std::vector<HidInterfaceInfo> InterfacesOfNodes(const std::vector<HidrawNode>& nodes) {
  std::vector<HidInterfaceInfo> interfaces;
  for (const auto& node : nodes) {
    const auto id = ParseHidId(node.hidId);
    if (!id || node.devnode.empty()) continue;
    HidInterfaceInfo base;
    base.vendorId = id->vendorId;
    base.productId = id->productId;
    if (!node.reportDescriptor) {
      base.path = MakeInterfacePath(node.devnode, 0);
      interfaces.push_back(base);
      continue;
    }
    const auto descriptor = ParseReportDescriptor(*node.reportDescriptor);
    for (std::size_t i = 0; i < descriptor.collections.size(); ++i) {
      HidInterfaceInfo info = base;
      info.path = MakeInterfacePath(node.devnode, i);
      info.caps = descriptor.collections[i].caps;
      info.inputFilter = descriptor.inputFilter(i);
      interfaces.push_back(std::move(info));
    }
  }
  return interfaces;
}

}  // namespace tamblo
