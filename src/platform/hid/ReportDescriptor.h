#pragma once
// Our own HID report-descriptor parser. It finds the top-level collections and, for each, the usage
// and the byte lengths of its largest input, output and feature report, counted the way the HID
// class driver of the mouse's first platform counts them: data bits rounded up to bytes, plus one
// byte for the report ID (also when the device numbers no reports).
//
// Items understood: Usage Page, Usage, Collection, End Collection, Report ID, Report Size,
// Report Count, Input, Output, Feature, Push, Pop. Other short items are skipped, and so are long
// items. Malformed input never fails: a truncated item ends the parse, an unmatched Pop or End
// Collection is ignored, and lengths saturate at 65535.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/hid/HidAccess.h"

namespace tamblo {

struct HidCollectionInfo {
  HidCaps caps;
  std::vector<uint8_t> inputReportIds;  // in order of first appearance; 0 when reports are unnumbered

  friend bool operator==(const HidCollectionInfo&, const HidCollectionInfo&) = default;
};

struct ReportDescriptorInfo {
  std::vector<HidCollectionInfo> collections;  // top-level collections in descriptor order
  bool numberedReports = false;                // a Report ID item appears anywhere

  // The input filter of collection `index`.
  HidInputFilter inputFilter(std::size_t index) const;
};

ReportDescriptorInfo ParseReportDescriptor(std::span<const uint8_t> descriptor);

}  // namespace tamblo
