#include <QPainterPath>
#include <QRadialGradient>
#include <array>

#include "MouseArt.h"
#include "Pictures.h"
#include "Style.h"

namespace skingen {

namespace {

constexpr int LED_PREVIEW = 11;
constexpr int DPI_VALUE = 9;
constexpr int FIRST_LEGEND = 5;

QRect Region(const SkinDesign& d, int index) {
  return ToQRect(d.layout.colorRegions[index]);
}

// Mode icons, drawn left in each mode button: breathing, flashing, steady, off.
void DrawModeIcon(QPainter& p, int mode, QPointF c, const QColor& ink) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  switch (mode) {
    case 0: {  // a slow wave
      QPainterPath wave;
      wave.moveTo(c + QPointF(-9, 2));
      wave.cubicTo(c + QPointF(-5, -8), c + QPointF(-1, -8), c + QPointF(0, 0));
      wave.cubicTo(c + QPointF(1, 8), c + QPointF(5, 8), c + QPointF(9, -2));
      p.drawPath(wave);
      break;
    }
    case 1: {  // a lightning bolt
      QPainterPath bolt;
      bolt.moveTo(c + QPointF(2, -8));
      bolt.lineTo(c + QPointF(-4, 1));
      bolt.lineTo(c + QPointF(1, 1));
      bolt.lineTo(c + QPointF(-2, 8));
      bolt.lineTo(c + QPointF(4, -1));
      bolt.lineTo(c + QPointF(-1, -1));
      bolt.closeSubpath();
      p.drawPath(bolt);
      break;
    }
    case 2:  // a steady light
      p.setBrush(ink);
      p.drawEllipse(c, 4, 4);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, 7.5, 7.5);
      break;
    default:  // off
      p.drawEllipse(c, 7, 7);
      p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
      break;
  }
  p.restore();
}

void DrawDisplay(QPainter& p, const QRect& rect) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, QColor(0x0D, 0x0F, 0x13));
  fill.setColorAt(1, QColor(0x14, 0x17, 0x1D));
  p.fillPath(RoundedRect(r, metrics::controlRadius), fill);
  p.setPen(QPen(palette::panelEdge, 1));
  p.drawPath(RoundedRect(r, metrics::controlRadius));
  DrawText(p, r.adjusted(0, 0, -14, 0), QStringLiteral("DPI"), UiFont(11, QFont::DemiBold), palette::caption,
           Qt::AlignRight | Qt::AlignVCenter);
  p.restore();
}

void DrawSwatch(QPainter& p, QPointF c, const QColor& color) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(c, 10);
  QColor halo = color;
  halo.setAlpha(110);
  glow.setColorAt(0.4, halo);
  halo.setAlpha(0);
  glow.setColorAt(1, halo);
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, 10, 10);
  p.setBrush(color);
  p.drawEllipse(c, 4.5, 4.5);
  p.restore();
}

}  // namespace

QImage DrawColorPage(const SkinDesign& d, State state, const LedLook& led) {
  const QRect window = d.mainDecor.at("window");
  QImage image(window.size(), QImage::Format_RGB32);
  QPainter p(&image);
  DrawFrame(p, d, state);
  for (const char* panel : {"panel_preview", "panel_modes", "panel_dpi"}) {
    DrawPanel(p, d.colorDecor.at(panel));
  }
  DrawHeadingAccent(p, Region(d, 4));
  DrawHeadingAccent(p, Region(d, 10));

  // The preview region is copied from five pictures that differ only in the light: nothing of the
  // mouse or its glow may leave it.
  p.save();
  p.setClipRect(Region(d, LED_PREVIEW));
  DrawMouse(p, d.colorDecor.at("mouse"), MouseParts{}, led.color, led.lit);
  p.restore();

  const QRect preview = d.colorDecor.at("panel_preview");
  const QRect lit = Region(d, LED_PREVIEW);
  DrawText(p, QRectF(preview.left(), lit.bottom() + 1, preview.width(), preview.bottom() - lit.bottom() - 1),
           QStringLiteral("灯光颜色随 DPI 档位变化"), UiFont(11, QFont::Medium), palette::caption);

  for (int mode = 0; mode < 4; ++mode) {
    const QRect rect = Region(d, mode);
    DrawControl(p, rect, state);
    const QColor ink = state == State::Over   ? palette::cyan
                       : state == State::Down ? Qt::white
                                              : palette::caption;
    DrawModeIcon(p, mode, QPointF(rect.left() + 24, rect.center().y() + 0.5), ink);
  }
  DrawDisplay(p, Region(d, DPI_VALUE));
  const std::array<QColor, 4> levelColors = {palette::ledBlue, palette::ledPink, palette::ledRed,
                                             palette::ledPurple};
  for (int level = 0; level < 4; ++level) {
    const QRect legend = Region(d, FIRST_LEGEND + level);
    DrawSwatch(p, QPointF(legend.left() - 14, legend.center().y() + 0.5), levelColors[level]);
  }
  return image;
}

}  // namespace skingen
