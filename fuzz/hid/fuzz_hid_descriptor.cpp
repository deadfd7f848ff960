// Report descriptors come from devices: any bytes must parse without a crash or a sanitizer report,
// and what comes out must hold together.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/hid/HidrawInterfaces.h"
#include "platform/hid/ReportDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> descriptor(data, data + size);
  const auto info = tamblo::ParseReportDescriptor(descriptor);
  for (std::size_t i = 0; i < info.collections.size(); ++i) {
    const auto& collection = info.collections[i];
    // A collection with input reports knows their IDs, and one without has none.
    if ((collection.caps.inputReportByteLength == 0) != collection.inputReportIds.empty()) std::abort();
    const auto filter = info.inputFilter(i);
    for (uint8_t id : collection.inputReportIds) {
      if (!filter.accepts(id)) std::abort();
    }
  }
  // The same bytes as a hidraw node's descriptor: one interface per collection, named by the node.
  const auto interfaces = tamblo::InterfacesOfNodes({{"/dev/hidraw0", "0003:000018F8:00000F99", descriptor}});
  if (interfaces.size() != info.collections.size()) std::abort();
  return 0;
}
