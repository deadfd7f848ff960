#pragma once
// The program's two pop-up menu trees: the step list's context menu and the tray menu. Each
// tree has one top item whose sub-menu is what the user sees.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/menus/MenuItems.h"

namespace tamblo {

inline constexpr int STEP_CONTEXT_MENU_RESOURCE = 154;  // "MENU_CN"
inline constexpr int TRAY_MENU_RESOURCE = 157;          // "Menu_Tray"

// Tray menu commands.
inline constexpr int32_t CMD_TRAY_EXIT = 32800;
inline constexpr int32_t CMD_TRAY_SHOW = 32801;

// Step context menu commands: insert a mouse-button step before or after the clicked step,
// edit the delay of the clicked row, delete the clicked step.
inline constexpr int32_t CMD_STEP_EDIT_DELAY = 32780;
inline constexpr int32_t CMD_STEP_DELETE = 32781;
inline constexpr int32_t CMD_BEFORE_LEFT_PRESS = 32802;
inline constexpr int32_t CMD_BEFORE_LEFT_RELEASE = 32803;
inline constexpr int32_t CMD_BEFORE_RIGHT_PRESS = 32804;
inline constexpr int32_t CMD_BEFORE_RIGHT_RELEASE = 32805;
inline constexpr int32_t CMD_BEFORE_MIDDLE_PRESS = 32806;
inline constexpr int32_t CMD_BEFORE_MIDDLE_RELEASE = 32807;
inline constexpr int32_t CMD_AFTER_LEFT_PRESS = 32809;
inline constexpr int32_t CMD_AFTER_LEFT_RELEASE = 32810;
inline constexpr int32_t CMD_AFTER_RIGHT_PRESS = 32811;
inline constexpr int32_t CMD_AFTER_RIGHT_RELEASE = 32812;
inline constexpr int32_t CMD_AFTER_MIDDLE_PRESS = 32813;
inline constexpr int32_t CMD_AFTER_MIDDLE_RELEASE = 32814;

struct MenuResourceItem {
  std::u16string text;
  int32_t commandId = SEPARATOR_COMMAND;  // SUB_MENU_COMMAND when `items` is not empty
  std::vector<MenuResourceItem> items;
};

// The top-level items of menu resource `id`; empty for an unknown id.
const std::vector<MenuResourceItem>& MenuResource(int id);

}  // namespace tamblo
