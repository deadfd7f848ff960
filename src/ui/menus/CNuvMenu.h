#pragma once
// A pop-up menu tree whose items the program measures and draws itself (NuvMenuStyle). The
// tree's top item is the menu resource's title; its sub-menu is what the user sees.
//
//   std::unique_ptr<QMenu> tray = CreateOwnerDrawnMenu(TRAY_MENU_RESOURCE);
//   trayIcon.setContextMenu(tray.get());        // commands: action->data().toInt()
//   auto steps = CNuvMenu::Load(STEP_CONTEXT_MENU_RESOURCE);
//   int32_t command = steps->track(screenPos);  // 0 when dismissed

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

// Sub-menu 0 of menu resource `id` as a menu of its own, owner-drawn, holding its tree (entries
// and style) for as long as it lives. Its actions' data are the command ids.
std::unique_ptr<QMenu> CreateOwnerDrawnMenu(int resourceId);

}  // namespace tamblo
