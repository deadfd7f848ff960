#pragma once
// Drawing primitives shared by every picture: panels, controls in their three states, marks.

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>

#include "Palette.h"

namespace skingen {

// Fonts of the texts drawn into the pictures (region labels are the program's own).
QFont UiFont(int pixelSize, int weight = QFont::Normal);
QFont WordmarkFont(int pixelSize);

QPainterPath RoundedRect(const QRectF& rect, qreal radius);
// The window outline: rounded top-left and bottom-right corners, cut top-right and bottom-left.
QPainterPath WindowOutline(const QRectF& rect);

void FillBackground(QPainter& p, const QRect& window);
void DrawPanel(QPainter& p, const QRect& rect);
void DrawBar(QPainter& p, const QRect& rect, bool lineAtBottom);

// A push button or field in one state, drawn inside rect (a region's rectangle).
void DrawControl(QPainter& p, const QRect& rect, State state, qreal radius = metrics::controlRadius);
// A control that is invisible until hovered (tabs, window buttons).
void DrawQuietControl(QPainter& p, const QRect& rect, State state);
void DrawCheckBox(QPainter& p, const QRect& box, State state);
// A small chevron pointing right (menus) or down (slots).
void DrawChevron(QPainter& p, QPointF centre, bool down, const QColor& color);
// The accent bar left of a heading region.
void DrawHeadingAccent(QPainter& p, const QRect& heading);
// A black field under a child control, one pixel larger on each side.
void DrawChildField(QPainter& p, const QRect& control);
void DrawText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
              int flags = Qt::AlignCenter);

}  // namespace skingen
