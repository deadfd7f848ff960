#pragma once
// Carries out a paint plan with QPainter: the page's normal picture, the planned copies from the
// state pictures at equal size, then the texts.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>

#include "skin/SkinImage.h"
#include "ui/mainwindow/PaintPlan.h"

namespace tamblo {

// The page picture's rows [top, bottom), handed over in bands of full rows (SkinImage.h).
using PageRows = std::function<bool(int top, int bottom, const PictureBand& band)>;

struct PaintImages {
  // The page picture: whole when at hand (the paint benchmark's way), else read for the rows a
  // paint covers.
  QImage normal;
  PageRows normalRows;
  QImage over, down, slider, previewBlue, previewGray;
  const QImage& of(ImageSource source) const;
};

// Whether the plan copies from `source` (so its picture must be loaded).
bool PlanUses(const PaintPlan& plan, ImageSource source);

// Paints onto a canvas of `size`; a missing picture leaves black, a missing source copies nothing.
// `area` is what needs painting (the whole canvas when empty): a page picture read by rows is read
// for its rows only.
void ExecutePaintPlan(QPainter& painter, QSize size, const PaintPlan& plan, const PaintImages& images,
                      const QFont& font, const QRect& area = {});

}  // namespace tamblo
