#pragma once
// Names of the skin folder's files, each appended to skinDir as written.

#include <string_view>

namespace tamblo {

inline constexpr std::string_view SKIN_FOLDER = "/skins";

// Layout files and the sections read from them.
inline constexpr std::string_view SKIN_MAIN_INI = "/skin_main.ini";
inline constexpr std::string_view SKIN_COLOR_INI = "/skin_color.ini";
inline constexpr std::string_view SKIN_ADVANCE_INI = "/skin_advance.ini";
inline constexpr std::string_view WARNING_INI = "/LBWarning.ini";
inline constexpr std::string_view SECTION_REGIONS = "BUTTONPOS";
inline constexpr std::string_view SECTION_FUNCTION_NAMES = "FUN_STRING";
inline constexpr std::string_view SECTION_EDIT = "EDIT";
inline constexpr std::string_view SECTION_MACRO_DISPLAY = "MACRODISPLAY";

// Images of the main window's three pages, by state.
inline constexpr std::string_view MAIN_NORMAL = "/main_normal.jpg";
inline constexpr std::string_view MAIN_OVER = "/main_over.jpg";
inline constexpr std::string_view MAIN_DOWN = "/main_down.jpg";
inline constexpr std::string_view ADVANCED_NORMAL = "/advanced_normal.jpg";
inline constexpr std::string_view ADVANCED_OVER = "/advanced_over.jpg";
inline constexpr std::string_view ADVANCED_DOWN = "/advanced_down.jpg";
inline constexpr std::string_view COLOR_NORMAL_PINK = "/color_normal_pink.jpg";
inline constexpr std::string_view COLOR_OVER_RED = "/color_over_red.jpg";
inline constexpr std::string_view COLOR_DOWN_PURPLE = "/color_down_purple.jpg";
inline constexpr std::string_view COLOR_OVER_BLUE = "/color_over_blue.jpg";
inline constexpr std::string_view COLOR_NORMAL_GRAY = "/color_normal_gray.jpg";
inline constexpr std::string_view DPI_SLIDER = "/dpi_slider.jpg";
inline constexpr std::string_view MAIN_MASK = "/main_mask.jpg";

// The function menu and its sub-menu (the sub-menu's names hold a space).
inline constexpr std::string_view MENU_NORMAL = "/menu_normal.jpg";
inline constexpr std::string_view MENU_OVER = "/menu_over.jpg";
inline constexpr std::string_view MENU_DOWN = "/menu_down.jpg";
inline constexpr std::string_view MENU_MASK = "/menu_mask.jpg";
inline constexpr std::string_view SUB_MENU_NORMAL = "/advanced menu_normal.jpg";
inline constexpr std::string_view SUB_MENU_OVER = "/advanced menu_over.jpg";
inline constexpr std::string_view SUB_MENU_DOWN = "/advanced menu_down.jpg";
inline constexpr std::string_view SUB_MENU_MASK = "/advanced menu_mask.jpg";
inline constexpr int MENU_ROWS = 10;      // rows the function menu's mask is high
inline constexpr int SUB_MENU_ROWS = 12;  // rows the sub-menu's mask is high

// The warning dialog.
inline constexpr std::string_view WARNING_NORMAL = "/warning_normal.jpg";
inline constexpr std::string_view WARNING_OVER = "/warning_over.jpg";
inline constexpr std::string_view WARNING_MASK = "/warning_mask.bmp";

// The default macros, read by the factory reset.
inline constexpr std::string_view DEFAULT_MACRO_FILE = "/defMacro.dat";

}  // namespace tamblo
