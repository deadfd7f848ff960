#include "ui/menus/SkinnedPaint.h"

#include <QFontMetrics>

#include "ui/mainwindow/Fonts.h"

namespace tamblo {

QFont MenuFont() {
  return SongFont();
}

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

MenuTextMeasurer MeasurerFor(const QFont& font) {
  return [metrics = QFontMetrics(font)](std::string_view text) {
    return MenuTextSize{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
  };
}

void PaintMenuPlan(QPainter& painter, QSize canvasSize, const QImage& normal, const QImage& state,
                   const MenuPaintPlan& plan, const QFont& font) {
  if (normal.isNull())
    painter.fillRect(QRect(QPoint(0, 0), canvasSize), MISSING_IMAGE_SURFACE);
  else
    painter.drawImage(QPoint(0, 0), normal);

  if (plan.highlight) {
    const QRect r(plan.highlight->x, plan.highlight->y, plan.highlight->width, plan.highlight->height);
    if (state.isNull())
      painter.fillRect(r, MISSING_IMAGE_HIGHLIGHT);
    else
      painter.drawImage(r.topLeft(), state, r);
  }

  painter.setFont(font);
  const int ascent = QFontMetrics(font).ascent();
  for (const MenuTextOp& t : plan.texts) {
    painter.setPen(QColor(t.color.r, t.color.g, t.color.b));
    painter.drawText(QPoint(t.x, t.y + ascent), ToQString(t.text));
  }
}

QSize FirstImageSize(const QImage& first, const QImage& second, QSize fallback) {
  if (!first.isNull()) return first.size();
  if (!second.isNull()) return second.size();
  return fallback;
}

}  // namespace tamblo
