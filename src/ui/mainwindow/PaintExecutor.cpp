#include "ui/mainwindow/PaintExecutor.h"

#include <QFontMetrics>
#include <QRegion>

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
  const QRect painted = area.isEmpty() ? canvas : area & canvas;
  // Black where the page picture leaves the canvas bare, and under what of it shows through:
  // clearing first what an opaque picture then covers would write most of the canvas twice.
  QRegion bare(painted);
  const auto draw = [&painter, &bare](QPoint at, const QImage& picture) {
    const QRect covered(at, picture.size());
    if (picture.hasAlphaChannel()) painter.fillRect(covered, Qt::black);
    painter.drawImage(at, picture);
    bare -= covered;
  };
  if (!images.normal.isNull()) {
    draw(QPoint(0, 0), images.normal);
  } else if (images.normalRows) {
    images.normalRows(painted.top(), painted.top() + painted.height(),
                      [&draw](int y, const QImage& band) { draw(QPoint(0, y), band); });
  }
  for (const QRect& r : bare) painter.fillRect(r, Qt::black);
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
