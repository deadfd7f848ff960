#pragma once
// Measures and draws the items of the owner-drawn menus: teal items, the selected one outlined
// and filled with a blue-to-cyan gradient, white texts, separators as a red/blue frame.

#include <QProxyStyle>

namespace tamblo {

struct MenuItemEntry;

// The QAction property holding the address of the item's MenuItemEntry.
inline constexpr const char* MENU_ENTRY_PROPERTY = "menuItemEntry";

// Room a menu keeps beside each owner-drawn item for a check mark: the 8-pixel measure per
// character leaves Chinese texts little space, and the trailing spaces of the sub-menu items
// leave this much for the arrow.
inline constexpr int MENU_CHECK_SPACE = 14;

class NuvMenuStyle : public QProxyStyle {
  Q_OBJECT

 public:
  NuvMenuStyle();

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

// The entry an item refers to, or nullptr for an item without one.
const MenuItemEntry* MenuEntryOf(const QAction* action);

}  // namespace tamblo
