#include "ui/mainwindow/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tamblo {
namespace {

QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  // Body of the mouse, seen from above.
  QPainterPath body;
  body.addRoundedRect(QRectF(14, 4, 36, 56), 18, 18);
  p.fillPath(body, QColor(24, 26, 32));
  p.setPen(QPen(QColor(0, 200, 220), 3));
  p.drawPath(body);
  // Split between the two main buttons and the wheel.
  p.drawLine(QPointF(32, 5), QPointF(32, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 40, 90));
  p.drawRoundedRect(QRectF(28.5, 11, 7, 12), 3.5, 3.5);
  return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : PROGRAM_ICON_SIZES) icon.addPixmap(DrawIcon(size));
  return icon;
}

}  // namespace tamblo
