#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "MouseArt.h"
#include "Pictures.h"
#include "Style.h"

namespace skingen {

namespace {

constexpr int FIRST_SLOT = 17;      // slots 17..22 serve buttons 1..6
constexpr int FIRST_ENABLE = 27;    // enable marks of levels 1..4
constexpr int FIRST_LEVEL = 41;     // level choices
constexpr int FIRST_STOP = 45;      // 45 + 5 x level + step
constexpr int FIRST_CURRENT = 65;   // current-level marks
constexpr int FIRST_RUN_MARK = 69;  // run marks of buttons 1..6
constexpr int LEVELS = 4;
constexpr int STEPS = 5;
constexpr std::array<int, STEPS> STEP_DPI = {3200, 1200, 1600, 2000, 2400};

QRect Region(const SkinDesign& d, int index) {
  return ToQRect(d.layout.mainRegions[index]);
}

void DrawSlot(QPainter& p, const QRect& rect, State state) {
  DrawControl(p, rect, state);
  const QColor chevron = state == State::Over   ? palette::cyan
                         : state == State::Down ? Qt::white
                                                : palette::caption;
  DrawChevron(p, QPointF(rect.right() - 14, rect.center().y() + 1), true, chevron);
}

void DrawRunMark(QPainter& p, const QRect& rect, int number, State state) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = QRectF(rect).center();
  const qreal radius = std::min(rect.width(), rect.height()) / 2.0 - 1.5;
  QColor fill, ring, digit;
  switch (state) {
    case State::Normal:
      fill = QColor(0x1B, 0x1F, 0x27);
      ring = QColor(0x6A, 0x73, 0x84);
      digit = palette::ink;
      break;
    case State::Over: {  // lit
      QRadialGradient glow(c, radius + 1.5);
      glow.setColorAt(0.6, QColor(0x27, 0xD3, 0xF5, 120));
      glow.setColorAt(1, QColor(0x27, 0xD3, 0xF5, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(glow);
      p.drawEllipse(c, radius + 1.5, radius + 1.5);
      fill = palette::cyan;
      ring = QColor(0xB8, 0xF2, 0xFD);
      digit = QColor(0x0B, 0x0D, 0x11);
      break;
    }
    case State::Down:  // dim
      fill = QColor(0x12, 0x14, 0x19);
      ring = QColor(0x2A, 0x30, 0x3B);
      digit = QColor(0x4A, 0x53, 0x64);
      break;
  }
  p.setPen(QPen(ring, 1.3));
  p.setBrush(fill);
  p.drawEllipse(c, radius, radius);
  DrawText(p, QRectF(rect).translated(0, -0.5), QString::number(number), UiFont(11, QFont::Bold), digit);
  p.restore();
}

void DrawCallout(QPainter& p, const QRect& slot, const QRect& mark) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const bool leftOfMark = slot.center().x() < mark.center().x();
  const QPointF start(leftOfMark ? slot.right() + 5 : slot.left() - 4, slot.center().y() + 0.5);
  const QPointF end = QRectF(mark).center();
  const qreal elbowX =
      leftOfMark ? std::min(end.x() - 18, start.x() + 16) : std::max(end.x() + 18, start.x() - 16);
  QPainterPath line;
  line.moveTo(start);
  line.lineTo(elbowX, start.y());
  line.lineTo(end);
  p.setPen(QPen(QColor(0x27, 0xD3, 0xF5, 70), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x27, 0xD3, 0xF5, 150));
  p.drawEllipse(start, 2, 2);
  p.restore();
}

void DrawLevelChoice(QPainter& p, const QRect& rect, int level, State state) {
  DrawControl(p, rect, state);
  const QColor ink = state == State::Normal ? palette::ink : Qt::white;
  DrawText(p, rect, QStringLiteral("DPI%1").arg(level + 1), UiFont(12, QFont::DemiBold), ink);
}

void DrawCurrentMark(QPainter& p, const QRect& rect, State state) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = QRectF(rect).center();
  if (state == State::Down) {
    QRadialGradient glow(c, 6);
    glow.setColorAt(0.45, palette::violetEdge);
    glow.setColorAt(0.7, QColor(0x9B, 0x4D, 0xFF, 160));
    glow.setColorAt(1, QColor(0x9B, 0x4D, 0xFF, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 6, 6);
  } else {
    p.setPen(QPen(state == State::Over ? palette::cyan : palette::dim, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 3.5, 3.5);
  }
  p.restore();
}

// The track behind a level's five stops, as wide as the stops together.
void DrawTrack(QPainter& p, const QRect& stops) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Square ends across the stops' full width: the knob picture, cut from one stop, then matches
  // the track at every stop.
  const QRectF bar(stops.left(), stops.center().y() - 1.5, stops.width(), 4);
  p.fillRect(bar, palette::track);
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.drawLine(QPointF(bar.left(), bar.top() + 0.5), QPointF(bar.right(), bar.top() + 0.5));
  p.restore();
}

void DrawStop(QPainter& p, const QRect& rect, State state) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(QRectF(rect).center().x(), rect.center().y() + 0.5);
  switch (state) {
    case State::Normal:
      p.setPen(Qt::NoPen);
      p.setBrush(palette::dim);
      p.drawEllipse(c, 3, 3);
      break;
    case State::Over:
      p.setPen(QPen(palette::cyan, 1.5));
      p.setBrush(palette::panel);
      p.drawEllipse(c, 7, 7);
      p.setPen(Qt::NoPen);
      p.setBrush(palette::cyan);
      p.drawEllipse(c, 2.5, 2.5);
      break;
    case State::Down:
      p.setPen(QPen(palette::violetEdge, 1));
      p.setBrush(palette::violetBright);
      p.drawEllipse(c, 7.5, 7.5);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(c, 2.5, 2.5);
      break;
  }
  p.restore();
}

void DrawWheelPicture(QPainter& p, const QRect& area) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = QRectF(area).center();
  const QRectF wheel(c.x() - 13, c.y() - 24, 26, 48);
  QLinearGradient tread(wheel.topLeft(), wheel.topRight());
  tread.setColorAt(0, QColor(0x1E, 0x22, 0x2B));
  tread.setColorAt(0.5, QColor(0x3A, 0x41, 0x50));
  tread.setColorAt(1, QColor(0x1E, 0x22, 0x2B));
  p.setPen(QPen(QColor(0x46, 0x4E, 0x5E), 1));
  p.setBrush(tread);
  p.drawRoundedRect(wheel, 13, 13);
  p.setPen(QPen(QColor(0, 0, 0, 110), 1));
  for (qreal y = wheel.top() + 8; y < wheel.bottom() - 6; y += 4) {
    p.drawLine(QPointF(wheel.left() + 4, y), QPointF(wheel.right() - 4, y));
  }
  p.setPen(QPen(palette::caption, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Up and down arrows beside the wheel.
  for (int side : {-1, 1}) {
    const qreal x = c.x() + side * 34;
    const qreal dir = side < 0 ? -1 : 1;
    p.drawLine(QPointF(x, c.y() - 12 * dir), QPointF(x, c.y() + 12 * dir));
    p.drawLine(QPointF(x, c.y() + 12 * dir), QPointF(x - 5, c.y() + 7 * dir));
    p.drawLine(QPointF(x, c.y() + 12 * dir), QPointF(x + 5, c.y() + 7 * dir));
  }
  p.restore();
}

}  // namespace

QImage DrawMainPage(const SkinDesign& d, State state) {
  const QRect window = d.mainDecor.at("window");
  QImage image(window.size(), QImage::Format_RGB32);
  QPainter p(&image);
  DrawFrame(p, d, state);
  DrawPanel(p, d.mainDecor.at("panel_keys"));
  DrawPanel(p, d.mainDecor.at("panel_dpi"));
  DrawPanel(p, d.mainDecor.at("panel_wheel"));
  for (int heading : {23, 24, 25}) {
    DrawHeadingAccent(p, Region(d, heading));
  }

  // Buttons: the mouse with its numbered buttons, and a slot for each button's function.
  auto centre = [&](int index) { return QRectF(Region(d, index)).center(); };
  MouseParts parts;
  parts.wheel = centre(FIRST_RUN_MARK + 2);
  parts.sideRear = centre(FIRST_RUN_MARK + 3);
  parts.sideFront = centre(FIRST_RUN_MARK + 4);
  parts.dpiButton = centre(FIRST_RUN_MARK + 5);
  // Callouts run under the mouse: each aims at its button and ends at the body's edge.
  for (int button = 0; button < 6; ++button) {
    DrawCallout(p, Region(d, FIRST_SLOT + button), Region(d, FIRST_RUN_MARK + button));
  }
  DrawMouse(p, d.mainDecor.at("mouse"), parts, palette::cyan, false);
  for (int button = 0; button < 6; ++button) {
    const QRect slot = Region(d, FIRST_SLOT + button);
    DrawText(p, QRectF(slot.left() + 2, slot.top() - 20, slot.width(), 16),
             QStringLiteral("按键 %1").arg(button + 1), UiFont(11, QFont::Medium), palette::caption,
             Qt::AlignLeft | Qt::AlignVCenter);
    DrawSlot(p, slot, state);
  }
  for (int button = 0; button < 6; ++button) {
    DrawRunMark(p, Region(d, FIRST_RUN_MARK + button), button + 1, state);
  }

  // DPI levels: enable mark, current mark, level choice, and the slider's five stops.
  for (int level = 0; level < LEVELS; ++level) {
    DrawCheckBox(p, Region(d, FIRST_ENABLE + level), state);
    DrawCurrentMark(p, Region(d, FIRST_CURRENT + level), state);
    DrawLevelChoice(p, Region(d, FIRST_LEVEL + level), level, state);
    QRect stops;
    for (int step = 0; step < STEPS; ++step) {
      stops |= Region(d, FIRST_STOP + STEPS * level + step);
    }
    DrawTrack(p, stops);
    for (int step = 0; step < STEPS; ++step) {
      const QRect stop = Region(d, FIRST_STOP + STEPS * level + step);
      DrawStop(p, stop, state);
      if (level == 0) {  // the values above the first level's stops
        DrawText(p, QRectF(stop.left(), stop.top() - 17, stop.width(), 14), QString::number(STEP_DPI[step]),
                 UiFont(10, QFont::Medium), palette::caption);
      }
    }
  }

  // Wheel direction: a two-way switch and a picture of the wheel.
  DrawControl(p, Region(d, 32), state);
  DrawControl(p, Region(d, 33), state);
  const QRect panel = d.mainDecor.at("panel_wheel");
  const QRect switches = Region(d, 32) | Region(d, 33);
  DrawWheelPicture(
      p, QRect(panel.left(), switches.bottom() + 8, panel.width(), panel.bottom() - switches.bottom() - 16));
  return image;
}

QImage DrawSliderKnob(const SkinDesign& d, const QImage& mainNormal) {
  const QRect stop = Region(d, FIRST_STOP + 3);  // a middle stop: track on both sides, like every stop
  QImage knob = mainNormal.copy(stop);
  QPainter p(&knob);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(stop.width() / 2.0, stop.height() / 2.0 + 0.5);
  // Cover the stop's tick, then the knob with a violet halo.
  QRadialGradient halo(c, 13);
  halo.setColorAt(0.55, QColor(0x9B, 0x4D, 0xFF, 150));
  halo.setColorAt(1, QColor(0x9B, 0x4D, 0xFF, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(c, 13, 13);
  QLinearGradient body(c - QPointF(0, 8), c + QPointF(0, 8));
  body.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  body.setColorAt(1, QColor(0xCF, 0xD5, 0xDF));
  p.setPen(QPen(palette::violet, 2));
  p.setBrush(body);
  p.drawEllipse(c, 8, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::violet);
  p.drawEllipse(c, 3, 3);
  return knob;
}

QImage DrawMainMask(const SkinDesign& d) {
  const QRect window = d.mainDecor.at("window");
  QImage mask(window.size(), QImage::Format_Grayscale8);
  mask.fill(Qt::white);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing, false);  // hard edges: JPEG noise stays far from the threshold
  p.fillPath(WindowOutline(QRectF(window)), Qt::black);
  return mask;
}

}  // namespace skingen
