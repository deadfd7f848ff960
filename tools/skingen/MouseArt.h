#pragma once
// The Ostrel seen from above, front up: body, buttons, wheel, DPI button, side buttons, and the
// light strip along its rear edge.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace skingen {

struct MouseParts {
  // Centres of the parts drawn on the body; unset parts take their usual place in the box.
  std::optional<QPointF> wheel;
  std::optional<QPointF> dpiButton;
  std::optional<QPointF> sideFront;  // button 5, forward
  std::optional<QPointF> sideRear;   // button 4, back
};

// led: the light's colour; lit false draws the strip dark.
void DrawMouse(QPainter& p, const QRectF& box, const MouseParts& parts, const QColor& led, bool lit);

}  // namespace skingen
