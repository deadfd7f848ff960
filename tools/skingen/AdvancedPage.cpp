#include <QRadialGradient>

#include "Pictures.h"
#include "Style.h"

namespace skingen {

namespace {

QRect Region(const SkinDesign& d, int index) {
  return ToQRect(d.layout.advancedRegions[index]);
}

QRect ControlRect(const tamblo::ChildControlRect& r) {
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// A check box at the left end of a region whose label the program centres.
void DrawCheckRegion(QPainter& p, const QRect& region, State state) {
  const int size = 18;
  DrawControl(p, region, state == State::Down ? State::Normal : state);
  DrawCheckBox(p, QRect(region.left() + 6, region.center().y() - size / 2 + 1, size, size), state);
}

void DrawRecordButton(QPainter& p, const QRect& rect, State state) {
  DrawControl(p, rect, state);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF dot(rect.left() + 26, rect.center().y() + 0.5);
  QRadialGradient glow(dot, 9);
  glow.setColorAt(0.4, QColor(0xFF, 0x3B, 0x4E, 140));
  glow.setColorAt(1, QColor(0xFF, 0x3B, 0x4E, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(dot, 9, 9);
  p.setBrush(state == State::Down ? QColor(Qt::white) : QColor(0xFF, 0x3B, 0x4E));
  p.drawEllipse(dot, 5, 5);
  p.restore();
}

// A recessed display whose text the program writes.
void DrawReadout(QPainter& p, const QRect& rect) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
  p.fillPath(RoundedRect(r, 5), QColor(0x12, 0x15, 0x1A));
  p.setPen(QPen(QColor(0x26, 0x2B, 0x35), 1));
  p.drawPath(RoundedRect(r, 5));
  p.restore();
}

// How recording and step editing work, below the options.
void DrawTips(QPainter& p, const QRect& panel, int top) {
  const QRectF area(panel.left() + 16, top + 28, panel.width() - 32, panel.bottom() - top - 40);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(palette::panelEdge, 1));
  p.drawLine(QPointF(area.left(), area.top() - 12.5), QPointF(area.right(), area.top() - 12.5));
  p.restore();
  DrawText(p, QRectF(area.left(), area.top(), area.width(), 18), QStringLiteral("使用提示"),
           UiFont(12, QFont::DemiBold), palette::caption, Qt::AlignLeft | Qt::AlignVCenter);
  DrawText(p, area.adjusted(0, 26, 0, 0),
           QStringLiteral("点击“录制”后，按下的键盘按键依次记入所选的宏，再次点击停止。\n\n"
                          "在步骤列表中点右键，可插入鼠标按键、删除步骤或修改延时。"),
           UiFont(11), palette::caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

}  // namespace

QImage DrawAdvancedPage(const SkinDesign& d, State state) {
  const QRect window = d.mainDecor.at("window");
  QImage image(window.size(), QImage::Format_RGB32);
  QPainter p(&image);
  DrawFrame(p, d, state);
  for (const char* panel : {"panel_macros", "panel_steps", "panel_options"}) {
    DrawPanel(p, d.advancedDecor.at(panel));
  }
  for (int caption : {12, 13, 16, 17, 18, 19}) {
    DrawHeadingAccent(p, Region(d, caption));
  }
  for (const auto& control : d.layout.childControlRects) {
    DrawChildField(p, ControlRect(control));
  }
  for (int button : {0, 1, 2, 3, 5}) {
    DrawControl(p, Region(d, button), state);
  }
  DrawRecordButton(p, Region(d, 4), state);
  DrawCheckRegion(p, Region(d, 6), state);
  DrawCheckRegion(p, Region(d, 7), state);
  for (int speed : {8, 9, 10}) {
    DrawControl(p, Region(d, speed), state);
  }
  DrawReadout(p, Region(d, 14));
  DrawReadout(p, Region(d, 15));
  DrawTips(p, d.advancedDecor.at("panel_options"), Region(d, 8).bottom() + 1);
  return image;
}

}  // namespace skingen
