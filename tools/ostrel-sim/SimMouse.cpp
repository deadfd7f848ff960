#include "SimMouse.h"

#include <cstdio>

#include "device/MouseProtocol.h"

namespace tamblo::sim {

namespace {

void AppendCollection(std::vector<uint8_t>& d, uint16_t usagePage, uint8_t reportId, uint8_t mainItem,
                      std::size_t length) {
  const auto count = static_cast<uint16_t>(length - 1);  // data bytes after the report ID
  const uint8_t items[] = {
      0x06,
      static_cast<uint8_t>(usagePage),
      static_cast<uint8_t>(usagePage >> 8),  // Usage Page
      0x09,
      MOUSE_COLLECTION_USAGE,  // Usage
      0xA1,
      0x01,  // Collection (Application)
      0x85,
      reportId,  // Report ID
      0x09,
      MOUSE_COLLECTION_USAGE,  // Usage
      0x15,
      0x00,  // Logical Minimum 0
      0x26,
      0xFF,
      0x00,  // Logical Maximum 255
      0x75,
      0x08,  // Report Size 8
      0x96,
      static_cast<uint8_t>(count),
      static_cast<uint8_t>(count >> 8),  // Report Count
      mainItem,
      0x02,  // Input/Feature (Data,Var,Abs)
      0xC0,  // End Collection
  };
  d.insert(d.end(), std::begin(items), std::end(items));
}

std::vector<uint8_t> InputReport(std::size_t length, uint8_t code) {
  std::vector<uint8_t> report(length, 0);
  report[0] = INPUT_REPORT_ID;
  if (length > 1) report[1] = code;
  return report;
}

}  // namespace

std::vector<uint8_t> OstrelReportDescriptor(std::size_t inputLength, std::size_t featureLength) {
  constexpr uint8_t INPUT_ITEM = 0x81, FEATURE_ITEM = 0xB1;
  std::vector<uint8_t> descriptor;
  AppendCollection(descriptor, READ_USAGE_PAGE, INPUT_REPORT_ID, INPUT_ITEM, inputLength);
  AppendCollection(descriptor, WRITE_USAGE_PAGE, FEATURE_REPORT_ID, FEATURE_ITEM, featureLength);
  return descriptor;
}

SimMouse::SimMouse(std::size_t inputLength, std::size_t featureLength)
    : inputLength_(inputLength),
      device_{OSTREL_VENDOR_ID, OSTREL_PRODUCT_ID, OstrelReportDescriptor(inputLength, featureLength)} {}

std::vector<uint8_t> SimMouse::pressReport(int button) const {
  return InputReport(inputLength_, static_cast<uint8_t>(PRESS_CODE_BASE + hardwareButtonId.at(button - 1)));
}

std::vector<uint8_t> SimMouse::releaseReport() const {
  return InputReport(inputLength_, RELEASE_CODE);
}

std::string FeatureLine(std::span<const uint8_t> report) {
  std::string line = "feature";
  for (uint8_t byte : report) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02x", byte);
    line += hex;
  }
  return line;
}

}  // namespace tamblo::sim
