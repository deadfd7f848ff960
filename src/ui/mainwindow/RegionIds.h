#pragma once
// What the region numbers of the main window's three tables stand for. The number, not a
// name in the skin, selects the drawing rule and the click action.

namespace tamblo {

// mainRegions: 0..16 the frame shared by all pages, the rest the main page.
inline constexpr int REGION_SAVE = 0;
inline constexpr int REGION_RUN_PROMPT = 1;
inline constexpr int REGION_CLOSE = 2;
inline constexpr int REGION_APPLY = 3;
inline constexpr int REGION_FIRST_CONFIG = 4;  // configurations 1..5: regions 4..8
inline constexpr int REGION_LAST_CONFIG = 8;
inline constexpr int REGION_TAB_MAIN = 9;
inline constexpr int REGION_TAB_ADVANCED = 10;
inline constexpr int REGION_TAB_COLOR = 11;
inline constexpr int REGION_MINIMISE = 12;
inline constexpr int REGION_TRAY = 13;
inline constexpr int REGION_IMPORT = 14;
inline constexpr int REGION_EXPORT = 15;
inline constexpr int REGION_RESET = 16;
inline constexpr int FRAME_REGION_COUNT = 17;
inline constexpr int REGION_FIRST_SLOT = 17;  // function slots of buttons 1..6: 17..22
inline constexpr int REGION_LAST_SLOT = 22;
inline constexpr int REGION_FIRST_DPI_ENABLE = 27;  // 27..30
inline constexpr int REGION_LAST_DPI_ENABLE = 30;
inline constexpr int REGION_WHEEL_0 = 32;
inline constexpr int REGION_WHEEL_1 = 33;
inline constexpr int REGION_FIRST_DPI_LEVEL = 41;  // 41..44
inline constexpr int REGION_LAST_DPI_LEVEL = 44;
inline constexpr int REGION_FIRST_DPI_STOP = 45;  // five per level: 45..64
inline constexpr int REGION_LAST_DPI_STOP = 64;
inline constexpr int MAIN_PAGE_HIT_COUNT = 65;
inline constexpr int REGION_FIRST_LEVEL_MARK = 65;  // current-level marks 65..68
inline constexpr int REGION_RUN_MARK_BASE = 68;     // run mark of button b: 68 + b
inline constexpr int MAIN_TEXT_COUNT = 37;          // texts drawn on the main and advanced pages

// colorRegions
inline constexpr int COLOR_FIRST_LED_MODE = 0;  // 0..3
inline constexpr int COLOR_LAST_LED_MODE = 3;
inline constexpr int COLOR_DPI_DISPLAY = 9;
inline constexpr int COLOR_PREVIEW = 11;
inline constexpr int COLOR_HIT_COUNT = 5;
inline constexpr int COLOR_TEXT_COUNT = 28;  // the 17 frame labels and colour labels 0..10

// advancedRegions
inline constexpr int ADV_IMPORT_MACROS = 0;
inline constexpr int ADV_EXPORT_MACROS = 1;
inline constexpr int ADV_NEW_MACRO = 2;
inline constexpr int ADV_DELETE_MACRO = 3;
inline constexpr int ADV_RECORD = 4;
inline constexpr int ADV_REPEAT_COUNT = 5;
inline constexpr int ADV_REPEAT_MODE = 6;
inline constexpr int ADV_TRIGGER_MODE = 7;
inline constexpr int ADV_FIRST_SPEED = 8;  // pointer speeds 8, 9, 10 sit in regions 8..10
inline constexpr int ADV_LAST_SPEED = 10;
inline constexpr int ADV_PRESS_COUNTER = 14;
inline constexpr int ADV_RELEASE_COUNTER = 15;
inline constexpr int ADVANCED_HIT_COUNT = 12;

}  // namespace tamblo
