#pragma once
// What the simulated mouse is, independent of how it reaches the host: its ids, its report
// descriptor, the input reports its commands produce, and the lines of its stdout record.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tamblo::sim {

// Report lengths count the report ID byte, as the host sees them.
inline constexpr std::size_t DEFAULT_REPORT_LENGTH = 8;

struct SimDevice {
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  std::vector<uint8_t> reportDescriptor;
};

class SimMouse {
 public:
  SimMouse(std::size_t inputLength, std::size_t featureLength);

  const SimDevice& device() const { return device_; }
  std::size_t inputLength() const { return inputLength_; }

  // Report 06, F0 + hardware number of settings button 1..6, zeros to the input length.
  std::vector<uint8_t> pressReport(int button) const;
  // Report 06 00, zeros to the input length.
  std::vector<uint8_t> releaseReport() const;

 private:
  std::size_t inputLength_;
  SimDevice device_;
};

// Two collections: 0xFF00/1 with input report 6 and 0xFF01/1 with feature report 7, each of the given
// length (1 to MAX_REPORT_LENGTH).
std::vector<uint8_t> OstrelReportDescriptor(std::size_t inputLength, std::size_t featureLength);

// "feature 07 10 06 1f 00 00 00 00": lowercase two-digit hex separated by spaces.
std::string FeatureLine(std::span<const uint8_t> report);

}  // namespace tamblo::sim
