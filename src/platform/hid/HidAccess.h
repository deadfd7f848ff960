#pragma once
// What the device link needs of the system's HID service: the list of HID interfaces (one per
// top-level collection) with their ids, usages and report lengths, and handles that read input
// reports from one collection or send feature reports to it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tamblo {

// The capabilities of one top-level collection. Report lengths count the report ID byte, and are
// 0 when the collection has no report of that kind.
struct HidCaps {
  uint16_t usagePage = 0;
  uint16_t usage = 0;
  uint16_t inputReportByteLength = 0;
  uint16_t outputReportByteLength = 0;
  uint16_t featureReportByteLength = 0;

  friend bool operator==(const HidCaps&, const HidCaps&) = default;
};

// Which input reports of a device node belong to one collection.
struct HidInputFilter {
  bool numberedReports = false;         // reports start with their ID; otherwise there is no ID byte
  std::vector<uint8_t> inputReportIds;  // the collection's input report IDs (numbered reports only)

  bool accepts(uint8_t reportId) const;

  friend bool operator==(const HidInputFilter&, const HidInputFilter&) = default;
};

struct HidInterfaceInfo {
  std::string path;  // names the device node and the collection; see InterfacePath.h
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  HidCaps caps;
  HidInputFilter inputFilter;

  friend bool operator==(const HidInterfaceInfo&, const HidInterfaceInfo&) = default;
};

enum class HidOpenMode { Read, Write };

class HidHandle {
 public:
  virtual ~HidHandle() = default;
  // Blocks until an input report of this collection arrives and copies it into `report`, report ID
  // first (0 when the device numbers no reports). Returns the bytes stored, or nothing when the
  // device is gone, the handle was cancelled or the read failed.
  virtual std::optional<std::size_t> read(std::span<uint8_t> report) = 0;
  // Sends one feature report whose first byte is its report ID. False when it did not get through.
  virtual bool sendFeature(std::span<const uint8_t> report) = 0;
  // From any thread: a blocked read returns at once, and every later read fails.
  virtual void cancel() = 0;
};

struct HidOpenResult {
  std::unique_ptr<HidHandle> handle;  // empty: the open failed
  bool permissionDenied = false;      // the node exists but this user may not open it
};

class HidAccess {
 public:
  virtual ~HidAccess() = default;
  // The present HID interfaces, one per top-level collection, in a stable order.
  virtual std::vector<HidInterfaceInfo> enumerate() = 0;
  virtual HidOpenResult open(const HidInterfaceInfo& interface, HidOpenMode mode) = 0;
};

}  // namespace tamblo
