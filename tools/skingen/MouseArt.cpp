#include "MouseArt.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "Palette.h"
#include "Style.h"

namespace skingen {

namespace {

// Body outline in box units: u across (-0.5 .. 0.5 of the width), v down (0 .. 1 of the height).
struct Frame {
  QRectF box;
  QPointF at(qreal u, qreal v) const {
    return QPointF(box.center().x() + u * box.width(), box.top() + v * box.height());
  }
};

QPainterPath BodyPath(const Frame& f) {
  QPainterPath path;
  path.moveTo(f.at(0, 0));
  path.cubicTo(f.at(0.26, 0.0), f.at(0.38, 0.03), f.at(0.41, 0.16));
  path.cubicTo(f.at(0.44, 0.32), f.at(0.50, 0.47), f.at(0.48, 0.64));
  path.cubicTo(f.at(0.46, 0.86), f.at(0.30, 1.0), f.at(0, 1.0));
  path.cubicTo(f.at(-0.30, 1.0), f.at(-0.46, 0.86), f.at(-0.48, 0.64));
  path.cubicTo(f.at(-0.50, 0.47), f.at(-0.44, 0.32), f.at(-0.41, 0.16));
  path.cubicTo(f.at(-0.38, 0.03), f.at(-0.26, 0.0), f.at(0, 0));
  path.closeSubpath();
  return path;
}

// The rear light strip: along the outline from one flank, round the back, to the other.
QPainterPath StripPath(const Frame& f) {
  QPainterPath path;
  path.moveTo(f.at(0.43, 0.60));
  path.cubicTo(f.at(0.42, 0.82), f.at(0.27, 0.955), f.at(0, 0.955));
  path.cubicTo(f.at(-0.27, 0.955), f.at(-0.42, 0.82), f.at(-0.43, 0.60));
  return path;
}

void DrawGroove(QPainter& p, const QPainterPath& path) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(QColor(255, 255, 255, 22), 1, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path.translated(0.8, 1.2));
}

void DrawSideButton(QPainter& p, QPointF centre, qreal length) {
  const QRectF r(centre.x() - 5, centre.y() - length / 2, 10, length);
  QLinearGradient fill(r.topLeft(), r.topRight());
  fill.setColorAt(0, QColor(0x3A, 0x41, 0x50));
  fill.setColorAt(1, QColor(0x22, 0x26, 0x30));
  p.setPen(QPen(QColor(0x4A, 0x53, 0x64), 1));
  p.setBrush(fill);
  p.drawRoundedRect(r, 5, 5);
}

void DrawGlowStroke(QPainter& p, const QPainterPath& path, const QColor& color, qreal core) {
  for (int i = 6; i >= 1; --i) {
    QColor halo = color;
    halo.setAlpha(14 + 4 * (6 - i));
    p.setPen(QPen(halo, core + i * 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
  }
  p.setPen(QPen(color.lighter(130), core, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(QColor(255, 255, 255, 170), core * 0.35, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
}

}  // namespace

void DrawMouse(QPainter& p, const QRectF& box, const MouseParts& parts, const QColor& led, bool lit) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const Frame f{box};
  const QPainterPath body = BodyPath(f);

  // Light spilling onto the desk below the mouse, then the mouse's own shadow.
  if (lit) {
    QRadialGradient spill(f.at(0, 0.80), box.width() * 0.85);
    QColor c = led;
    c.setAlpha(70);
    spill.setColorAt(0, c);
    c.setAlpha(0);
    spill.setColorAt(1, c);
    p.setPen(Qt::NoPen);
    p.setBrush(spill);
    p.drawEllipse(f.at(0, 0.80), box.width() * 0.85, box.width() * 0.85);
  }
  for (int i = 8; i >= 1; --i) {
    p.fillPath(body.translated(0, 4 + i * 0.6), QColor(0, 0, 0, 16));
  }

  const qreal sideLength = box.height() * 0.13;
  DrawSideButton(p, parts.sideFront.value_or(f.at(-0.47, 0.54)), sideLength);
  DrawSideButton(p, parts.sideRear.value_or(f.at(-0.47, 0.71)), sideLength);

  QLinearGradient shell(box.topLeft(), box.topRight());
  shell.setColorAt(0, QColor(0x2B, 0x30, 0x3C));
  shell.setColorAt(0.45, QColor(0x1D, 0x21, 0x29));
  shell.setColorAt(1, QColor(0x17, 0x1A, 0x21));
  p.fillPath(body, shell);
  p.setClipPath(body);
  QRadialGradient sheen(f.at(-0.18, 0.22), box.width() * 0.55);
  sheen.setColorAt(0, QColor(255, 255, 255, 34));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillPath(body, sheen);

  // Buttons end at a curved seam; the two main buttons are split along the middle.
  const QPointF wheel = parts.wheel.value_or(f.at(0, 0.15));
  const QPointF dpi = parts.dpiButton.value_or(f.at(0, 0.33));
  const qreal seamV = 0.42;
  QPainterPath seam;
  seam.moveTo(f.at(-0.5, seamV - 0.06));
  seam.quadTo(f.at(0, seamV + 0.06), f.at(0.5, seamV - 0.06));
  DrawGroove(p, seam);
  QPainterPath split;
  split.moveTo(f.at(0, 0));
  split.lineTo(f.at(0, seamV));
  DrawGroove(p, split);

  // Wheel well and wheel.
  const QRectF well(wheel.x() - box.width() * 0.075, wheel.y() - box.height() * 0.095, box.width() * 0.15,
                    box.height() * 0.19);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0B, 0x0D, 0x11));
  p.drawRoundedRect(well, well.width() / 2, well.width() / 2);
  const QRectF wheelRect = well.adjusted(3, 4, -3, -4);
  QLinearGradient tread(wheelRect.topLeft(), wheelRect.topRight());
  tread.setColorAt(0, QColor(0x22, 0x26, 0x30));
  tread.setColorAt(0.5, QColor(0x3C, 0x43, 0x52));
  tread.setColorAt(1, QColor(0x22, 0x26, 0x30));
  p.setBrush(tread);
  p.drawRoundedRect(wheelRect, wheelRect.width() / 2, wheelRect.width() / 2);
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  for (qreal y = wheelRect.top() + 4; y < wheelRect.bottom() - 3; y += 3.5) {
    p.drawLine(QPointF(wheelRect.left() + 2, y), QPointF(wheelRect.right() - 2, y));
  }

  // DPI button.
  const QRectF dpiRect(dpi.x() - box.width() * 0.055, dpi.y() - box.height() * 0.035, box.width() * 0.11,
                       box.height() * 0.07);
  p.setPen(QPen(QColor(0x4A, 0x53, 0x64), 1));
  p.setBrush(QColor(0x15, 0x18, 0x1E));
  p.drawRoundedRect(dpiRect, 3, 3);

  // Logo on the palm: two stacked chevrons, lit like the strip.
  const QPointF logo = f.at(0, 0.70);
  const qreal s = box.width() * 0.075;
  QPainterPath mark;
  mark.moveTo(logo + QPointF(-s, -s * 0.2));
  mark.lineTo(logo + QPointF(0, -s));
  mark.lineTo(logo + QPointF(s, -s * 0.2));
  mark.moveTo(logo + QPointF(-s, s * 0.6));
  mark.lineTo(logo + QPointF(0, -s * 0.2));
  mark.lineTo(logo + QPointF(s, s * 0.6));
  p.setBrush(Qt::NoBrush);
  if (lit) {
    DrawGlowStroke(p, mark, led, 2.2);
    DrawGlowStroke(p, StripPath(f), led, 2.6);
  } else {
    p.setPen(QPen(palette::ledOff, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mark);
    p.setPen(QPen(palette::ledOff, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(StripPath(f));
  }
  p.setClipping(false);

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x46, 0x4E, 0x5E), 1.4));
  p.drawPath(body);
  p.restore();
}

}  // namespace skingen
