#pragma once
// Carries out a paint plan with QPainter: the page's normal picture, the planned copies from the
// state pictures at equal size, then the texts.

#include <QFont>
#include <QImage>
#include <QPainter>

#include "ui/mainwindow/PaintPlan.h"

namespace tamblo {

struct PaintImages {
  QImage normal, over, down, slider, previewBlue, previewGray;
  const QImage& of(ImageSource source) const;
};

// Whether the plan copies from `source` (so its picture must be loaded).
bool PlanUses(const PaintPlan& plan, ImageSource source);

// Paints onto a canvas of `size`; a missing picture leaves black, a missing source copies nothing.
void ExecutePaintPlan(QPainter& painter, QSize size, const PaintPlan& plan, const PaintImages& images,
                      const QFont& font);

}  // namespace tamblo
