#include "device/FeatureReports.h"

#include "device/MouseProtocol.h"
#include "settings/FunctionCodes.h"

namespace tamblo {

FeatureCommand ButtonReport(uint8_t hardwareButton, uint8_t hardwareFunction) {
  return {FEATURE_REPORT_ID, BUTTON_COMMAND, hardwareButton, hardwareFunction};
}

FeatureCommand WheelReport(int32_t wheelStatus) {
  return {FEATURE_REPORT_ID, WHEEL_COMMAND, static_cast<uint8_t>(wheelStatus), 0};
}

FeatureCommand DpiReport(int level, uint8_t dpiStep, uint8_t ledStatus) {
  const int stepAndLed = (dpiStep + DPI_STEP_BASE) * 16 + ledStatus;
  return {FEATURE_REPORT_ID, DPI_COMMAND, static_cast<uint8_t>(level), static_cast<uint8_t>(stepAndLed)};
}

FeatureCommand CloseReport() {
  return {FEATURE_REPORT_ID, CLOSE_COMMAND, 0, 0};
}

std::optional<uint8_t> HardwareFunctionCode(int functionCode) {
  if (!IsKnownFunctionCode(functionCode)) return std::nullopt;
  return LookupFunctionCode(functionCode).reportCode;
}

std::vector<uint8_t> PadFeatureReport(const FeatureCommand& command, std::size_t featureReportLength) {
  if (featureReportLength < command.size()) return {};
  std::vector<uint8_t> report(featureReportLength, 0);
  std::copy(command.begin(), command.end(), report.begin());
  return report;
}

}  // namespace tamblo
