#include <QLinearGradient>

#include "Pictures.h"
#include "Style.h"

namespace skingen {

namespace {

constexpr int FUNCTION_MENU_ROWS = 10;
constexpr int FIRST_GROUP_ROW = 7;  // rows 7..10 open a sub-menu
constexpr int SUB_MENU_ROWS = 12;

// Rows of rowHeight, each beginning with a one-pixel line, plus the line that closes the last row:
// wherever the window's region cuts the picture, the row below is closed by a line.
QImage DrawRows(const QSize& row, int rows, State state, int firstGroupRow) {
  const int width = row.width();
  const int height = row.height();
  QImage image(width, rows * height + 1, QImage::Format_RGB32);
  image.fill(palette::panel);
  QPainter p(&image);
  for (int i = 0; i < rows; ++i) {
    const QRect inner(0, i * height + 1, width, height - 1);
    const bool group = firstGroupRow > 0 && i + 1 >= firstGroupRow;
    if (state != State::Normal) {
      QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
      fill.setColorAt(0, state == State::Over ? palette::overTop : palette::violetTop);
      fill.setColorAt(1, state == State::Over ? palette::overBottom : palette::violetBottom);
      p.fillRect(inner, fill);
      p.fillRect(QRect(1, inner.top(), 3, inner.height()),
                 state == State::Over ? palette::cyan : palette::violetEdge);
    } else if (group) {
      p.fillRect(inner, QColor(0x1E, 0x22, 0x2B));
    }
    if (group) {
      const QColor ink = state == State::Over   ? palette::cyan
                         : state == State::Down ? Qt::white
                                                : palette::caption;
      DrawChevron(p, QPointF(width - 16, inner.center().y() + 0.5), false, ink);
    }
    const bool divider = firstGroupRow > 0 && i + 1 == firstGroupRow;
    p.fillRect(QRect(0, i * height, width, 1),
               divider ? palette::surfaceEdge.lighter(125) : palette::panelEdge);
  }
  p.fillRect(QRect(0, rows * height, width, 1), palette::panelEdge);
  p.fillRect(QRect(0, 0, 1, image.height()), palette::panelEdge);
  p.fillRect(QRect(width - 1, 0, 1, image.height()), palette::panelEdge);
  return image;
}

}  // namespace

QImage DrawFunctionMenu(const SkinDesign& d, State state) {
  return DrawRows(d.mainDecor.at("menu").size(), FUNCTION_MENU_ROWS, state, FIRST_GROUP_ROW);
}

QImage DrawSubMenu(const SkinDesign& d, State state) {
  return DrawRows(d.mainDecor.at("submenu").size(), SUB_MENU_ROWS, state, 0);
}

QImage DrawMenuMask(const SkinDesign& d, int rows) {
  const QSize row = d.mainDecor.at(rows == FUNCTION_MENU_ROWS ? "menu" : "submenu").size();
  QImage mask(row.width(), rows * row.height() + 1, QImage::Format_Grayscale8);
  mask.fill(Qt::black);
  return mask;
}

}  // namespace skingen
