#pragma once
// The owner-drawn menus' record of their items, and how big each item is drawn.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tamblo {

inline constexpr int MAX_MENU_ITEMS = 30;
inline constexpr int32_t SUB_MENU_COMMAND = -1;  // the item opens a sub-menu
inline constexpr int32_t SEPARATOR_COMMAND = 0;

inline constexpr int MENU_CHAR_WIDTH = 8;  // pixels per character, trailing spaces included
inline constexpr int MENU_ITEM_HEIGHT = 20;
inline constexpr int MENU_SEPARATOR_HEIGHT = 1;
inline constexpr int MENU_TEXT_INDENT = 10;  // text starts this far right of the item's left edge
inline constexpr int SEPARATOR_FRAME_INDENT = 25;

struct MenuItemEntry {
  std::u16string text;  // as the menu holds it, spaces included
  int32_t commandId = SEPARATOR_COMMAND;
  friend bool operator==(const MenuItemEntry&, const MenuItemEntry&) = default;
};

// Entries stay where they are for the table's whole life: items refer to them by address.
class MenuItemEntries {
 public:
  // The new entry, or nullptr when all MAX_MENU_ITEMS are in use.
  const MenuItemEntry* Add(std::u16string text, int32_t commandId);
  std::span<const MenuItemEntry> used() const { return {entries_.data(), static_cast<size_t>(count_)}; }

 private:
  std::array<MenuItemEntry, MAX_MENU_ITEMS> entries_{};
  int count_ = 0;
};

struct MenuItemSize {
  int width = 0, height = 0;
  friend bool operator==(const MenuItemSize&, const MenuItemSize&) = default;
};
MenuItemSize MeasureMenuItem(const MenuItemEntry& entry);

}  // namespace tamblo
