#pragma once
// A pop-up menu tree whose items the program measures and draws itself (NuvMenuStyle). The
// tree's top item is the menu resource's title; its sub-menu is what the user sees.
//
//   auto tray = CNuvMenu::Load(TRAY_MENU_RESOURCE);
//   trayIcon.setContextMenu(tray->popupMenu());          // commands: action->data().toInt()
//   auto steps = CNuvMenu::Load(STEP_CONTEXT_MENU_RESOURCE);
//   int32_t command = steps->track(screenPos);            // 0 when dismissed

#include <QMenu>
#include <QPoint>
#include <memory>

#include "ui/menus/MenuItems.h"

namespace tamblo {

class NuvMenuStyle;

class CNuvMenu : public QMenu {
  Q_OBJECT

 public:
  explicit CNuvMenu(QWidget* parent = nullptr);
  ~CNuvMenu() override;

  // Menu resource `id` (MenuResources.h), built and converted to owner-drawn items.
  static std::unique_ptr<CNuvMenu> Load(int resourceId, QWidget* parent = nullptr);

  // Records every item of `menu` and, depth first, of its sub-menus as an entry, and hands
  // their measuring and drawing to this object. Items past MAX_MENU_ITEMS get no entry and
  // are drawn from what the menu itself says about them.
  void ChangeToOwnerDraw(QMenu* menu);

  // Sub-menu 0: the menu the user is shown. nullptr for an empty tree.
  QMenu* popupMenu() const;
  // Shows sub-menu 0 at `screenPos` until an item is chosen or the menu is dismissed; the
  // chosen item's command id, or 0.
  int32_t track(QPoint screenPos);

  const MenuItemEntries& entries() const { return entries_; }

 private:
  MenuItemEntries entries_;
  NuvMenuStyle* style_;  // owned (child object); shared by every menu of the tree
};

}  // namespace tamblo
