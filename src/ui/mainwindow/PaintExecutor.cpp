#include "ui/mainwindow/PaintExecutor.h"

#include <QFontMetrics>

namespace tamblo {

const QImage& PaintImages::of(ImageSource source) const {
  switch (source) {
    case ImageSource::Over:
      return over;
    case ImageSource::Down:
      return down;
    case ImageSource::Slider:
      return slider;
    case ImageSource::PreviewBlue:
      return previewBlue;
    case ImageSource::PreviewGray:
      return previewGray;
  }
  return normal;
}

bool PlanUses(const PaintPlan& plan, ImageSource source) {
  for (const auto& op : plan.ops) {
    if (auto* copy = std::get_if<CopyOp>(&op); copy && copy->source == source) return true;
  }
  return false;
}

void ExecutePaintPlan(QPainter& painter, QSize size, const PaintPlan& plan, const PaintImages& images,
                      const QFont& font, const QRect& area) {
  const QRect canvas(QPoint(0, 0), size);
  painter.fillRect(canvas, Qt::black);
  if (!images.normal.isNull()) {
    painter.drawImage(QPoint(0, 0), images.normal);
  } else if (images.normalRows) {
    const QRect rows = area.isEmpty() ? canvas : area & canvas;
    images.normalRows(rows.top(), rows.top() + rows.height(),
                      [&painter](int y, const QImage& band) { painter.drawImage(QPoint(0, y), band); });
  }
  painter.setFont(font);
  const int ascent = QFontMetrics(font, painter.device()).ascent();
  for (const auto& op : plan.ops) {
    if (auto* copy = std::get_if<CopyOp>(&op)) {
      const QImage& source = images.of(copy->source);
      if (source.isNull() || copy->from.width <= 0 || copy->from.height <= 0) continue;
      painter.drawImage(QPoint(copy->toX, copy->toY), source,
                        QRect(copy->from.x, copy->from.y, copy->from.width, copy->from.height));
    } else if (auto* text = std::get_if<TextOp>(&op)) {
      if (text->text.empty()) continue;
      painter.setPen(QColor(text->color.r, text->color.g, text->color.b));
      painter.drawText(QPoint(text->x, text->y + ascent), QString::fromStdString(text->text));
    }
  }
}

}  // namespace tamblo
