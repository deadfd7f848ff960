#include "platform/hid/HidAccess.h"

#include <algorithm>

namespace tamblo {

bool HidInputFilter::accepts(uint8_t reportId) const {
  // Without numbered reports a node's reports cannot be told apart: all of them belong here.
  if (!numberedReports) return true;
  return std::find(inputReportIds.begin(), inputReportIds.end(), reportId) != inputReportIds.end();
}

}  // namespace tamblo
