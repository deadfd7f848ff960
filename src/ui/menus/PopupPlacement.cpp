#include "ui/menus/PopupPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/menus/MenuGeometry.h"

namespace tamblo {

QPoint PlacePopup(QPoint wanted, QSize size, const QWidget* popup, std::optional<int> flipLeftX) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return wanted;
  const QScreen* screen = QGuiApplication::screenAt(wanted);
  if (!screen && popup) screen = popup->screen();
  if (!screen) return wanted;
  const QRect area = screen->availableGeometry();
  const MenuPoint placed = KeepInside({wanted.x(), wanted.y()}, size.width(), size.height(),
                                      {area.x(), area.y(), area.width(), area.height()}, flipLeftX);
  return {placed.x, placed.y};
}

}  // namespace tamblo
