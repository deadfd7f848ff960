#include <QPainterPath>

#include "Pictures.h"
#include "Style.h"

namespace skingen {

namespace {

constexpr int CONTINUE_BUTTON = 0;
constexpr int CANCEL_BUTTON = 1;
constexpr int MESSAGE = 2;

QRect Region(const SkinDesign& d, int index) {
  return ToQRect(d.layout.warningRegions[index]);
}

void DrawWarningSign(QPainter& p, QPointF c) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath triangle;
  triangle.moveTo(c + QPointF(0, -10));
  triangle.lineTo(c + QPointF(11, 9));
  triangle.lineTo(c + QPointF(-11, 9));
  triangle.closeSubpath();
  p.setPen(QPen(QColor(0xFF, 0xB0, 0x20), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0xFF, 0xB0, 0x20, 40));
  p.drawPath(triangle);
  p.setPen(QPen(QColor(0xFF, 0xB0, 0x20), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(0, -3), c + QPointF(0, 2.5));
  p.drawPoint(c + QPointF(0, 6));
  p.restore();
}

}  // namespace

QImage DrawWarning(const SkinDesign& d, State state) {
  const QRect window = d.warningDecor.at("window");
  QImage image(window.size(), QImage::Format_RGB32);
  QPainter p(&image);
  FillBackground(p, window);
  p.setRenderHint(QPainter::Antialiasing);
  // A title strip with the sign and the question, then the message and the two buttons.
  const QRect message = Region(d, MESSAGE);
  DrawWarningSign(p, QPointF(message.left() + 12, message.top() - 26));
  DrawText(p, QRectF(message.left() + 32, message.top() - 40, message.width() - 32, 28),
           QStringLiteral("更换左键功能？"), UiFont(15, QFont::DemiBold), palette::ink,
           Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(QPen(palette::panelEdge, 1));
  p.drawLine(QPointF(message.left(), message.top() - 7.5), QPointF(message.right() + 1, message.top() - 7.5));
  DrawControl(p, Region(d, CONTINUE_BUTTON), state == State::Over ? State::Over : State::Normal);
  DrawControl(p, Region(d, CANCEL_BUTTON), state == State::Over ? State::Over : State::Normal);
  p.setPen(QPen(QColor(0x3A, 0x41, 0x50), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(WindowOutline(QRectF(window).adjusted(0.5, 0.5, -0.5, -0.5)));
  return image;
}

QImage DrawWarningMask(const SkinDesign& d) {
  const QRect window = d.warningDecor.at("window");
  QImage mask(window.size(), QImage::Format_RGB32);
  mask.fill(Qt::white);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillPath(WindowOutline(QRectF(window)), Qt::black);
  return mask;
}

}  // namespace skingen
