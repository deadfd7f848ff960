#pragma once
// The feature reports the program sends, byte by byte. Only bytes 0 to 3 carry anything; the rest of
// a report, up to featureReportLength, is zero.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tamblo {

inline constexpr std::size_t FEATURE_COMMAND_LENGTH = 4;
using FeatureCommand = std::array<uint8_t, FEATURE_COMMAND_LENGTH>;

// Byte 1 of each report.
inline constexpr uint8_t BUTTON_COMMAND = 0x10;
inline constexpr uint8_t WHEEL_COMMAND = 0x11;
inline constexpr uint8_t DPI_COMMAND = 0x09;
inline constexpr uint8_t CLOSE_COMMAND = 0x20;

// Byte 3 of the DPI report: (step + DPI_STEP_BASE) * 16 + LED mode.
inline constexpr int DPI_STEP_BASE = 8;

FeatureCommand ButtonReport(uint8_t hardwareButton, uint8_t hardwareFunction);
FeatureCommand WheelReport(int32_t wheelStatus);
FeatureCommand DpiReport(int level, uint8_t dpiStep, uint8_t ledStatus);
FeatureCommand CloseReport();

// The code a button report carries for a function code; empty where the code has no hardware
// translation of its own (7 to 10, 20, codes outside 0 to 52): such a button gets no report. The
// colour pick (19) must be replaced before it gets here.
std::optional<uint8_t> HardwareFunctionCode(int functionCode);

// The command zero-padded to the collection's feature report length; empty when that length cannot
// hold the command, so nothing is written past the report.
std::vector<uint8_t> PadFeatureReport(const FeatureCommand& command, std::size_t featureReportLength);

}  // namespace tamblo
