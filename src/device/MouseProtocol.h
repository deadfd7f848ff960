#pragma once
// The Ostrel mouse as the program sees it over HID: its ids, its two collections, its report IDs and
// the numbers it gives its buttons. Shared by the device link and the simulated mouse.

#include <array>
#include <cstdint>

#include "settings/MouseSettings.h"

namespace tamblo {

inline constexpr uint16_t OSTREL_VENDOR_ID = 0x18F8;
inline constexpr uint16_t OSTREL_PRODUCT_ID = 0x0F99;

// Input reports (handed-back buttons) come from this collection...
inline constexpr uint16_t READ_USAGE_PAGE = 0xFF00;
// ...and feature reports (configuration) go to this one.
inline constexpr uint16_t WRITE_USAGE_PAGE = 0xFF01;
inline constexpr uint16_t MOUSE_COLLECTION_USAGE = 1;

inline constexpr uint8_t INPUT_REPORT_ID = 6;
inline constexpr uint8_t FEATURE_REPORT_ID = 7;

// Byte 1 of an input report: PRESS_CODE_BASE + hardware button number while a handed-back button is
// down, RELEASE_CODE when it goes up.
inline constexpr uint8_t PRESS_CODE_BASE = 0xF0;
inline constexpr uint8_t RELEASE_CODE = 0x00;

// The mouse's own number of settings buttons 1..6 (element 0 is button 1); 4 and 5 are swapped.
inline constexpr std::array<uint8_t, BUTTON_COUNT> hardwareButtonId = {1, 2, 3, 5, 4, 6};

}  // namespace tamblo
