#include "Style.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace skingen {

QFont UiFont(int pixelSize, int weight) {
  QFont font("Noto Sans CJK SC");
  font.setPixelSize(pixelSize);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont WordmarkFont(int pixelSize) {
  QFont font = UiFont(pixelSize, QFont::Black);
  font.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize * 0.18);
  return font;
}

QPainterPath RoundedRect(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QPainterPath WindowOutline(const QRectF& r) {
  const qreal radius = metrics::windowRadius;
  const qreal cut = metrics::windowChamfer;
  QPainterPath path;
  path.moveTo(r.left() + radius, r.top());
  path.lineTo(r.right() - cut, r.top());
  path.lineTo(r.right(), r.top() + cut);
  path.lineTo(r.right(), r.bottom() - radius);
  path.arcTo(QRectF(r.right() - 2 * radius, r.bottom() - 2 * radius, 2 * radius, 2 * radius), 0, -90);
  path.lineTo(r.left() + cut, r.bottom());
  path.lineTo(r.left(), r.bottom() - cut);
  path.lineTo(r.left(), r.top() + radius);
  path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
  path.closeSubpath();
  return path;
}

void FillBackground(QPainter& p, const QRect& window) {
  QLinearGradient gradient(window.topLeft(), window.bottomLeft());
  gradient.setColorAt(0, palette::backgroundTop);
  gradient.setColorAt(1, palette::backgroundBottom);
  p.fillRect(window, gradient);
  // A faint violet haze behind the content gives the flat background some depth.
  QRadialGradient haze(QPointF(window.width() * 0.62, window.height() * 0.45), window.width() * 0.55);
  haze.setColorAt(0, QColor(0x9B, 0x4D, 0xFF, 16));
  haze.setColorAt(1, QColor(0x9B, 0x4D, 0xFF, 0));
  p.fillRect(window, haze);
}

void DrawPanel(QPainter& p, const QRect& rect) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(rect);
  // Drop shadow below the panel.
  for (int i = 6; i >= 1; --i) {
    p.fillPath(RoundedRect(r.adjusted(-i, -i + 3, i, i + 3), metrics::panelRadius + i), QColor(0, 0, 0, 9));
  }
  p.fillPath(RoundedRect(r, metrics::panelRadius), palette::panel);
  // Soft inner shadow along the edges, a hairline of light along the top.
  p.setClipPath(RoundedRect(r, metrics::panelRadius));
  const int shade[] = {34, 20, 11, 5};
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(QColor(0, 0, 0, shade[i]), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RoundedRect(r.adjusted(1.5 + i, 1.5 + i, -1.5 - i, -1.5 - i), metrics::panelRadius - 1 - i));
  }
  p.setPen(QPen(QColor(255, 255, 255, 16), 1));
  p.drawLine(QPointF(r.left() + metrics::panelRadius, r.top() + 1.5),
             QPointF(r.right() - metrics::panelRadius, r.top() + 1.5));
  p.setClipping(false);
  p.setPen(QPen(palette::panelEdge, 1));
  p.drawPath(RoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), metrics::panelRadius));
  p.restore();
}

void DrawBar(QPainter& p, const QRect& rect, bool lineAtBottom) {
  p.save();
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, palette::bar.lighter(lineAtBottom ? 112 : 100));
  gradient.setColorAt(1, palette::bar);
  p.fillRect(rect, gradient);
  p.setPen(QPen(palette::panelEdge, 1));
  const qreal y = lineAtBottom ? rect.bottom() + 0.5 : rect.top() + 0.5;
  p.drawLine(QPointF(rect.left(), y), QPointF(rect.right() + 1, y));
  p.restore();
}

void DrawControl(QPainter& p, const QRect& rect, State state, qreal radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect).adjusted(1, 1, -1, -1);
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  QColor edge;
  switch (state) {
    case State::Normal:
      fill.setColorAt(0, palette::surfaceTop);
      fill.setColorAt(1, palette::surfaceBottom);
      edge = palette::surfaceEdge;
      break;
    case State::Over:
      fill.setColorAt(0, palette::overTop);
      fill.setColorAt(1, palette::overBottom);
      edge = palette::cyan;
      break;
    case State::Down:
      fill.setColorAt(0, palette::violetTop);
      fill.setColorAt(1, palette::violetBottom);
      edge = palette::violetEdge;
      break;
  }
  const QPainterPath body = RoundedRect(r, radius);
  p.fillPath(body, fill);
  p.setClipPath(body);
  if (state != State::Normal) {  // a glow just inside the edge: cyan when hovered, violet when pressed
    const QColor glow = state == State::Over ? palette::cyan : palette::violet;
    const int alphas[] = {90, 40, 16};
    for (int i = 0; i < 3; ++i) {
      QColor c = glow;
      c.setAlpha(alphas[i]);
      p.setPen(QPen(c, 1));
      p.drawPath(RoundedRect(r.adjusted(1.5 + i, 1.5 + i, -1.5 - i, -1.5 - i), radius - 1 - i));
    }
  }
  p.setPen(QPen(QColor(255, 255, 255, state == State::Down ? 36 : 18), 1));
  p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
  p.setClipping(false);
  p.setPen(QPen(edge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(RoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius));
  p.restore();
}

void DrawQuietControl(QPainter& p, const QRect& rect, State state) {
  if (state != State::Normal) {
    DrawControl(p, rect, state);
  }
}

void DrawCheckBox(QPainter& p, const QRect& box, State state) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(box).adjusted(1, 1, -1, -1);
  const QPainterPath body = RoundedRect(r, 4);
  switch (state) {
    case State::Normal:
      p.fillPath(body, QColor(0x14, 0x17, 0x1D));
      p.setPen(QPen(palette::dim, 1.5));
      break;
    case State::Over:
      p.fillPath(body, palette::overBottom);
      p.setPen(QPen(palette::cyan, 1.5));
      break;
    case State::Down: {
      QLinearGradient fill(r.topLeft(), r.bottomLeft());
      fill.setColorAt(0, palette::violetBright);
      fill.setColorAt(1, palette::violet.darker(115));
      p.fillPath(body, fill);
      p.setPen(QPen(palette::violetEdge, 1));
      break;
    }
  }
  p.setBrush(Qt::NoBrush);
  p.drawPath(RoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), 3.5));
  if (state == State::Down) {
    QPainterPath tick;
    tick.moveTo(r.left() + r.width() * 0.24, r.top() + r.height() * 0.52);
    tick.lineTo(r.left() + r.width() * 0.43, r.top() + r.height() * 0.71);
    tick.lineTo(r.left() + r.width() * 0.77, r.top() + r.height() * 0.31);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
  }
  p.restore();
}

void DrawChevron(QPainter& p, QPointF c, bool down, const QColor& color) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath path;
  if (down) {
    path.moveTo(c + QPointF(-4, -2));
    path.lineTo(c + QPointF(0, 2));
    path.lineTo(c + QPointF(4, -2));
  } else {
    path.moveTo(c + QPointF(-2, -4));
    path.lineTo(c + QPointF(2, 0));
    path.lineTo(c + QPointF(-2, 4));
  }
  p.drawPath(path);
  p.restore();
}

void DrawHeadingAccent(QPainter& p, const QRect& heading) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF bar(heading.left() - 9, heading.center().y() - 6.5, 3, 14);
  QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
  fill.setColorAt(0, palette::cyan);
  fill.setColorAt(1, palette::violet);
  p.fillPath(RoundedRect(bar, 1.5), fill);
  p.restore();
}

void DrawChildField(QPainter& p, const QRect& control) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(control).adjusted(-2, -2, 2, 2);
  p.fillPath(RoundedRect(r, 4), palette::field);
  p.setPen(QPen(palette::panelEdge, 1));
  p.drawPath(RoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4));
  p.restore();
}

void DrawText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
              int flags) {
  p.save();
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  p.setPen(color);
  p.drawText(rect, flags, text);
  p.restore();
}

}  // namespace skingen
