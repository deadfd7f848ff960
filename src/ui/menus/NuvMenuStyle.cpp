#include "ui/menus/NuvMenuStyle.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPolygon>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "ui/menus/MenuGradient.h"
#include "ui/menus/MenuItems.h"

namespace tamblo {

namespace {

const QColor MENU_FRAME{0, 60, 77};
constexpr int MENU_FRAME_WIDTH = 1;
constexpr int SUB_MENU_ARROW_INSET = 10;  // from the item's right edge
constexpr int SUB_MENU_ARROW_HALF_HEIGHT = 4;

QColor ToQColor(MenuRgb c) {
  return QColor(c.r, c.g, c.b);
}

// The entry of the item drawn at option->rect, or nullptr.
const MenuItemEntry* EntryAt(const QStyleOptionMenuItem* option, const QWidget* widget) {
  const auto* menu = qobject_cast<const QMenu*>(widget);
  if (!menu) return nullptr;
  return MenuEntryOf(menu->actionAt(option->rect.center()));
}

int32_t CommandKindOf(const QStyleOptionMenuItem* option) {
  if (option->menuItemType == QStyleOptionMenuItem::Separator) return SEPARATOR_COMMAND;
  if (option->menuItemType == QStyleOptionMenuItem::SubMenu) return SUB_MENU_COMMAND;
  return 1;  // any command
}

// A frame whose top and left lines take one colour and bottom and right lines the other, the
// later lines drawn over the earlier ones (a one-pixel-high frame ends up all bottom colour).
void Draw3dRect(QPainter* p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p->fillRect(QRect(r.x(), r.y(), r.width() - 1, 1), topLeft);
  p->fillRect(QRect(r.x(), r.y(), 1, r.height() - 1), topLeft);
  p->fillRect(QRect(r.x() + r.width() - 1, r.y(), 1, r.height()), bottomRight);
  p->fillRect(QRect(r.x(), r.y() + r.height() - 1, r.width(), 1), bottomRight);
}

void DrawSelectedBackground(QPainter* p, const QRect& r) {
  // Outline with a black pen and a white brush, then the gradient inside it.
  p->setPen(Qt::black);
  p->setBrush(Qt::white);
  p->drawRect(r.adjusted(0, 0, -1, -1));
  const QRect inner = r.adjusted(1, 1, -1, -1);
  const std::vector<MenuRgb> rows =
      GradientRows(inner.top(), inner.top() + inner.height(), SELECTED_ITEM_TOP, SELECTED_ITEM_BOTTOM);
  for (size_t i = 0; i < rows.size(); ++i)
    p->fillRect(QRect(inner.left(), inner.top() + static_cast<int>(i), inner.width(), 1), ToQColor(rows[i]));
}

void DrawSubMenuArrow(QPainter* p, const QRect& r) {
  const int x = r.right() - SUB_MENU_ARROW_INSET;
  const int y = r.center().y();
  const int h = SUB_MENU_ARROW_HALF_HEIGHT;
  p->setPen(Qt::NoPen);
  p->setBrush(ToQColor(MENU_ITEM_TEXT));
  p->drawPolygon(QPolygon({QPoint(x, y - h), QPoint(x + h, y), QPoint(x, y + h)}));
}

}  // namespace

NuvMenuStyle::NuvMenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

const MenuItemEntry* MenuEntryOf(const QAction* action) {
  if (!action) return nullptr;
  const QVariant v = action->property(MENU_ENTRY_PROPERTY);
  return v.isValid() ? reinterpret_cast<const MenuItemEntry*>(v.value<quintptr>()) : nullptr;
}

QSize NuvMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (type != CT_MenuItem || !item) return QProxyStyle::sizeFromContents(type, option, size, widget);
  const MenuItemSize measured = MeasureMenuItem({item->text.toStdU16String(), CommandKindOf(item)});
  // A menu drops items of width 0; a separator keeps one pixel.
  return {std::max(measured.width, 1) + MENU_CHECK_SPACE, measured.height};
}

void NuvMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element == CE_MenuEmptyArea) {
    painter->fillRect(option->rect, ToQColor(MENU_ITEM_FILL));
    return;
  }
  if (element != CE_MenuItem || !item) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The entry, when the item has one, says what the item is; otherwise the menu does.
  const MenuItemEntry* entry = EntryAt(item, widget);
  const int32_t command = entry ? entry->commandId : CommandKindOf(item);
  const QString text = entry ? QString::fromStdU16String(entry->text) : item->text;
  const QRect r = item->rect;

  painter->save();
  if (command == SEPARATOR_COMMAND) {
    Draw3dRect(painter, r.adjusted(SEPARATOR_FRAME_INDENT, 0, 0, 0), ToQColor(SEPARATOR_TOP_LEFT),
               ToQColor(SEPARATOR_BOTTOM_RIGHT));
    painter->restore();
    return;
  }
  if (item->state & State_Selected)
    DrawSelectedBackground(painter, r);
  else
    painter->fillRect(r, ToQColor(MENU_ITEM_FILL));
  painter->setPen(ToQColor(MENU_ITEM_TEXT));
  painter->setFont(item->font);
  painter->drawText(r.adjusted(MENU_TEXT_INDENT, 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  if (command == SUB_MENU_COMMAND) DrawSubMenuArrow(painter, r);
  painter->restore();
}

void NuvMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  if (element == PE_PanelMenu) {
    painter->fillRect(option->rect, ToQColor(MENU_ITEM_FILL));
    return;
  }
  if (element == PE_FrameMenu) {
    painter->save();
    painter->setPen(MENU_FRAME);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int NuvMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_MenuPanelWidth:
      return MENU_FRAME_WIDTH;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
      return 0;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

}  // namespace tamblo
