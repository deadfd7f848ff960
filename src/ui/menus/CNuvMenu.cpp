#include "ui/menus/CNuvMenu.h"

#include <QAction>

#include "ui/menus/MenuResources.h"
#include "ui/menus/NuvMenuStyle.h"

namespace tamblo {

namespace {

void AddItems(QMenu* menu, const std::vector<MenuResourceItem>& items) {
  for (const MenuResourceItem& item : items) {
    const QString text = QString::fromStdU16String(item.text);
    if (!item.items.empty()) {
      AddItems(menu->addMenu(text), item.items);
    } else if (item.commandId == SEPARATOR_COMMAND) {
      menu->addSeparator();
    } else {
      menu->addAction(text)->setData(item.commandId);
    }
  }
}

}  // namespace

CNuvMenu::CNuvMenu(QWidget* parent) : QMenu(parent), style_(new NuvMenuStyle) {
  style_->setParent(this);
}

CNuvMenu::~CNuvMenu() = default;

std::unique_ptr<CNuvMenu> CNuvMenu::Load(int resourceId, QWidget* parent) {
  auto menu = std::make_unique<CNuvMenu>(parent);
  AddItems(menu.get(), MenuResource(resourceId));
  menu->ChangeToOwnerDraw(menu.get());
  return menu;
}

void CNuvMenu::ChangeToOwnerDraw(QMenu* menu) {
  menu->setStyle(style_);
  for (QAction* action : menu->actions()) {
    const int32_t command = action->menu()          ? SUB_MENU_COMMAND
                            : action->isSeparator() ? SEPARATOR_COMMAND
                                                    : action->data().toInt();
    if (const MenuItemEntry* entry = entries_.Add(action->text().toStdU16String(), command))
      action->setProperty(MENU_ENTRY_PROPERTY, QVariant::fromValue(reinterpret_cast<quintptr>(entry)));
    if (QMenu* sub = action->menu()) ChangeToOwnerDraw(sub);
  }
}

QMenu* CNuvMenu::popupMenu() const {
  const QList<QAction*> items = actions();
  return items.isEmpty() ? nullptr : items.first()->menu();
}

int32_t CNuvMenu::track(QPoint screenPos) {
  QMenu* shown = popupMenu();
  if (!shown) return 0;
  const QAction* chosen = shown->exec(screenPos);
  return chosen ? chosen->data().toInt() : 0;
}

std::unique_ptr<QMenu> CreateOwnerDrawnMenu(int resourceId) {
  std::unique_ptr<CNuvMenu> tree = CNuvMenu::Load(resourceId);
  QMenu* shown = tree->popupMenu();
  if (!shown) return std::make_unique<QMenu>();
  // The shown menu becomes the owner: it keeps the tree that records its entries and draws it.
  shown->setParent(nullptr, shown->windowFlags());
  tree.release()->setParent(shown, Qt::Popup);
  return std::unique_ptr<QMenu>(shown);
}

}  // namespace tamblo
