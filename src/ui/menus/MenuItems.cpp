#include "ui/menus/MenuItems.h"

#include <utility>

namespace tamblo {

const MenuItemEntry* MenuItemEntries::Add(std::u16string text, int32_t commandId) {
  if (count_ >= MAX_MENU_ITEMS) return nullptr;
  MenuItemEntry& entry = entries_[static_cast<size_t>(count_++)];
  entry = {std::move(text), commandId};
  return &entry;
}

MenuItemSize MeasureMenuItem(const MenuItemEntry& entry) {
  const int width = MENU_CHAR_WIDTH * static_cast<int>(entry.text.size());
  return {width, entry.commandId == SEPARATOR_COMMAND ? MENU_SEPARATOR_HEIGHT : MENU_ITEM_HEIGHT};
}

}  // namespace tamblo
