#pragma once
// Executes a menu paint plan with QPainter, and the menus' font and text measure.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <string>
#include <string_view>

#include "ui/menus/MenuPaint.h"

namespace tamblo {

// Where a skin picture is missing, the window stays usable: a plain surface, a lighter one
// for the hovered or pressed part, and the texts on top.
inline const QColor MISSING_IMAGE_SURFACE{0x1B, 0x1F, 0x27};
inline const QColor MISSING_IMAGE_HIGHLIGHT{0x2A, 0x30, 0x3B};

// The 10-point "宋体" every skinned window writes with.
QFont MenuFont();
MenuTextMeasurer MeasurerFor(const QFont& font);

QString ToQString(std::string_view utf8);

// The normal picture as the canvas (size canvasSize), the plan's highlight copied from
// `state` at equal size and place, then the texts, their top-left at (x, y).
void PaintMenuPlan(QPainter& painter, QSize canvasSize, const QImage& normal, const QImage& state,
                   const MenuPaintPlan& plan, const QFont& font);

// Size of the first picture that decoded, or `fallback`.
QSize FirstImageSize(const QImage& first, const QImage& second, QSize fallback);

}  // namespace tamblo
