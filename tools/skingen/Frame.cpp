#include <QLinearGradient>
#include <QPainterPath>

#include "MouseArt.h"
#include "Pictures.h"
#include "Style.h"

namespace skingen {

namespace {

const tamblo::LayoutRegion& Main(const SkinDesign& d, int index) {
  return d.layout.mainRegions[index];
}

void DrawWordmark(QPainter& p, const QRect& titleBar) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const qreal cy = titleBar.center().y() + 0.5;
  // An angular emblem: two chevrons, cyan over violet.
  const qreal x0 = titleBar.left() + 22;
  QLinearGradient ink(QPointF(x0, cy - 10), QPointF(x0 + 20, cy + 10));
  ink.setColorAt(0, palette::cyan);
  ink.setColorAt(1, palette::violet);
  QPainterPath emblem;
  emblem.moveTo(x0, cy - 9);
  emblem.lineTo(x0 + 9, cy - 9);
  emblem.lineTo(x0 + 17, cy);
  emblem.lineTo(x0 + 9, cy + 9);
  emblem.lineTo(x0, cy + 9);
  emblem.lineTo(x0 + 8, cy);
  emblem.closeSubpath();
  p.fillPath(emblem, ink);
  p.fillPath(emblem.translated(9, 0), QColor(0xFF, 0xFF, 0xFF, 40));

  QFont font = WordmarkFont(19);
  p.setFont(font);
  p.setPen(palette::ink);
  QTransform slant;
  slant.translate(x0 + 34, cy);
  slant.shear(-0.16, 0);
  p.setTransform(slant, true);
  p.drawText(QRectF(0, -14, 140, 28), Qt::AlignVCenter | Qt::AlignLeft, "OSTREL");
  p.restore();
}

void DrawTab(QPainter& p, const QRect& rect, State state) {
  if (state == State::Normal) {
    return;
  }
  if (state == State::Down) {
    DrawControl(p, rect, State::Down);
    return;
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect).adjusted(1, 1, -1, -1);
  p.fillPath(RoundedRect(r, metrics::controlRadius), palette::overBottom);
  p.fillRect(QRectF(r.left() + 14, r.bottom() - 2.5, r.width() - 28, 2), palette::cyan);
  p.restore();
}

void DrawPromptField(QPainter& p, const QRect& rect) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
  p.fillPath(RoundedRect(r, metrics::controlRadius), QColor(0x10, 0x13, 0x18));
  p.setPen(QPen(QColor(0x20, 0x25, 0x2E), 1));
  p.drawPath(RoundedRect(r, metrics::controlRadius));
  // A small status light at the left end of the prompt.
  const QPointF light(r.left() + 16, r.center().y());
  QRadialGradient glow(light, 8);
  glow.setColorAt(0, QColor(0xFF, 0xD4, 0x3B, 150));
  glow.setColorAt(1, QColor(0xFF, 0xD4, 0x3B, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(light, 8, 8);
  p.setBrush(QColor(0xFF, 0xD4, 0x3B));
  p.drawEllipse(light, 2.5, 2.5);
  p.restore();
}

void DrawSidebar(QPainter& p, const QRect& rect) {
  p.save();
  QLinearGradient fill(rect.topLeft(), rect.topRight());
  fill.setColorAt(0, QColor(0x10, 0x12, 0x17));
  fill.setColorAt(1, QColor(0x13, 0x16, 0x1C));
  p.fillRect(rect, fill);
  p.setPen(QPen(palette::panelEdge, 1));
  p.drawLine(QPointF(rect.right() + 0.5, rect.top()), QPointF(rect.right() + 0.5, rect.bottom() + 1));
  p.restore();
}

// A small card naming the mouse, between the configurations and their actions.
void DrawProductCard(QPainter& p, const QRect& area) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(card.topLeft(), card.bottomRight());
  fill.setColorAt(0, QColor(0x1A, 0x1E, 0x26));
  fill.setColorAt(1, QColor(0x15, 0x18, 0x1F));
  p.fillPath(RoundedRect(card, metrics::panelRadius), fill);
  p.setPen(QPen(QColor(0x24, 0x29, 0x33), 1));
  p.drawPath(RoundedRect(card, metrics::panelRadius));
  p.restore();
  const QRectF mouse(area.left() + 14, area.center().y() - 19, 24, 40);
  DrawMouse(p, mouse, MouseParts{}, palette::cyan, true);
  DrawText(p, QRectF(area.left() + 48, area.top() + 10, area.width() - 54, 20), QStringLiteral("OSTREL"),
           WordmarkFont(12), palette::ink, Qt::AlignLeft | Qt::AlignVCenter);
  DrawText(p, QRectF(area.left() + 48, area.top() + 30, area.width() - 54, 18),
           QStringLiteral("USB 游戏鼠标"), UiFont(11), palette::caption, Qt::AlignLeft | Qt::AlignVCenter);
}

void DrawCaption(QPainter& p, const QRect& below, const QString& text) {
  DrawText(p, QRectF(below.left() + 2, below.top() - 22, below.width(), 16), text, UiFont(11, QFont::Medium),
           palette::caption, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

void DrawFrame(QPainter& p, const SkinDesign& d, State state) {
  const auto& decor = d.mainDecor;
  const QRect window = decor.at("window");
  FillBackground(p, window);
  DrawSidebar(p, decor.at("sidebar"));
  DrawBar(p, decor.at("titlebar"), true);
  DrawBar(p, decor.at("statusbar"), false);
  DrawWordmark(p, decor.at("titlebar"));

  // Configurations 1..5 and the configuration actions, in the left column.
  DrawCaption(p, ToQRect(Main(d, 4)), QStringLiteral("配置文件"));
  for (int i = 4; i <= 8; ++i) {
    DrawControl(p, ToQRect(Main(d, i)), state);
  }
  const QRect lastConfig = ToQRect(Main(d, 8));
  const QRect firstAction = ToQRect(Main(d, 14));
  const int cardTop = lastConfig.bottom() + 1 + (firstAction.top() - 22 - lastConfig.bottom() - 1 - 60) / 2;
  DrawProductCard(p, QRect(lastConfig.left(), cardTop, lastConfig.width(), 60));
  DrawCaption(p, firstAction, QStringLiteral("配置管理"));
  for (int i : {14, 15, 16}) {
    DrawControl(p, ToQRect(Main(d, i)), state);
  }

  for (int i : {9, 10, 11}) {
    DrawTab(p, ToQRect(Main(d, i)), state);
  }
  for (int i : {12, 13, 2}) {
    DrawQuietControl(p, ToQRect(Main(d, i)), state);
  }

  DrawPromptField(p, ToQRect(Main(d, 1)));
  DrawControl(p, ToQRect(Main(d, 0)), state);
  DrawControl(p, ToQRect(Main(d, 3)), state);
  if (state == State::Normal) {  // apply is the main action: a violet edge marks it
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x9B, 0x4D, 0xFF, 200), 1));
    p.drawPath(
        RoundedRect(QRectF(ToQRect(Main(d, 3))).adjusted(1.5, 1.5, -1.5, -1.5), metrics::controlRadius));
    p.restore();
  }

  // The window's edge, just inside its shape.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x33, 0x3A, 0x47), 1));
  p.drawPath(WindowOutline(QRectF(window).adjusted(0.5, 0.5, -0.5, -0.5)));
  p.restore();
}

}  // namespace skingen
